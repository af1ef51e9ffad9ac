/*
 * Builds an SDL window with an OpenGL context and ties both to the lifetime of one object. Open
 * fills that object in step by step and stops with a message at the first failure, and the
 * destructor of the half-built object then releases whatever had been made. The remaining methods
 * pass straight through to SDL on the window it holds.
 */
#include "engine/render/gl/GlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  // From here on the destructor gives back the video subsystem on each early return. The failed
  // init above returns before the object exists, so SDL's count stays balanced.
  std::unique_ptr<GlWindow> w(new GlWindow());  // private constructor: make_unique cannot reach it
  // SDL reads these attributes while it creates the window and context, so they have to be set
  // before both calls.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) {
    error = std::string("the window could not be made: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  // epoxy encodes the version as major * 10 + minor, so 3.3 is 33 and a 32 is reported as "3.2".
  // It asks the current context, which SDL_GL_CreateContext has just set.
  if (epoxy_gl_version() < 33) {
    error = "no OpenGL 3.3 core context: the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(0);  // the host loop paces frames itself
  return w;
}

GlWindow::~GlWindow() {
  // Runs in reverse order of creation, and either pointer may still be null when Open gave up
  // early.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void GlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) width = height = 0;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
