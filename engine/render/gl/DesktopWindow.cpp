/*
 * Joins an SDL window to the engine: Open builds the window, the render backend and the input
 * backend, and hands the two backends to engine modules while keeping plain pointers to them.
 * After that the caller drives it: PumpEvents turns SDL events into engine calls, TakeFrameTime
 * measures frames and Pace spaces them out. The two timing methods keep separate clocks, so
 * calling one does not disturb the other.
 */
#include "engine/render/gl/DesktopWindow.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/input/InputModule.h"
#include "engine/input/SdlInput.h"
#include "engine/render/RenderModule.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Screen.h"
#include "engine/services/audio/AudioMixer.h"
#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"

namespace engine {

// The engine's modules are touched only after both the window and the backend exist, so a failed
// Open leaves them as they were.
std::unique_ptr<DesktopWindow> DesktopWindow::Open(Engine& engine, const WindowOptions& options, std::string& error) {
  auto gl = GlWindow::Open(options, error);
  if (!gl) return nullptr;
  auto backend = GlRenderBackend::Create(*gl, error);
  if (!backend) return nullptr;
  // Sprite textures are files under the assets folder.
  backend->assetsRoot = engine.assets().root();
  // Moving the pointer does not move the GlWindow itself, so the backend created from *gl still
  // refers to a live window.
  std::unique_ptr<DesktopWindow> w(new DesktopWindow(engine, std::move(gl)));  // private constructor
  // The plain pointers are taken before the moves below, which leave the local unique_ptrs null.
  w->backend_ = backend.get();
  RenderModule* render = engine.GetModule<RenderModule>();
  if (!render) render = engine.AddModule(std::make_unique<RenderModule>(nullptr));
  render->SetBackend(std::move(backend));
  auto input = std::make_unique<SdlInput>();
  w->input_ = input.get();
  InputModule* inputModule = engine.GetModule<InputModule>();
  if (!inputModule) inputModule = engine.AddModule(std::make_unique<InputModule>());
  inputModule->SetBackend(std::move(input));
  // Needs window_ and input_ to be set, and gives input and Screen their first size.
  w->OnResized();
  w->lastTick_ = w->frameStart_ = SDL_GetPerformanceCounter();
  return w;
}

// Compares addresses first, so a backend that someone else installed later stays in place. This
// body runs before window_ is destroyed.
DesktopWindow::~DesktopWindow() {
  // GL objects go while the context they belong to still exists.
  if (RenderModule* render = engine_.GetModule<RenderModule>(); render && &render->backend() == backend_)
    render->SetBackend(nullptr);
}

// Input gets the size in window units, while Screen gets logical pixels: an 800 x 600 window gives
// a 1600 x 1200 screen.
void DesktopWindow::OnResized() {
  int w = 0, h = 0;
  window_->Size(w, h);
  input_->SetWindowSize(w, h);
  // A window with no area keeps the last screen size: nothing divides by zero and the UI
  // lays out again only when there is something to show.
  if (w > 0 && h > 0) Screen::SetResolution(w * kLogicalPerWindowUnit, h * kLogicalPerWindowUnit);
}

void DesktopWindow::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      // Closing the last window makes SDL send both a close event and SDL_QUIT; closed_ lets only
      // the first of them call Quit.
      if (!closed_) Application::Quit();
      closed_ = true;
      continue;
    }
    if (e.type != SDL_WINDOWEVENT) {
      input_->Handle(e);
      continue;
    }
    switch (e.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        if (!closed_) Application::Quit();
        closed_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SendApplicationFocus(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SendApplicationFocus(false); break;
      case SDL_WINDOWEVENT_MINIMIZED:
        // The flag keeps pause and resume paired: a repeated minimise event does not pause twice,
        // and a maximise without a minimise before it does not resume.
        if (!minimised_) {
          engine_.SendApplicationPause(true);
          AudioMixer::Current().SetSuspended(true);
        }
        minimised_ = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        if (minimised_) {
          engine_.SendApplicationPause(false);
          AudioMixer::Current().SetSuspended(false);
        }
        minimised_ = false;
        OnResized();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: OnResized(); break;
      default: break;
    }
  }
}

// Counter ticks divided by ticks per second: 160,000 ticks at 10,000,000 per second give 0.016.
double DesktopWindow::TakeFrameTime() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double dt = static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTick_ = now;
  return dt;
}

void DesktopWindow::Pace(int fps) {
  const double period = 1.0 / (fps > 0 ? fps : 60);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto target = frameStart_ + static_cast<std::uint64_t>(period * freq);
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (now < target) {
    // SDL_Delay takes whole milliseconds, so 6.7 ms left becomes 6 and the wait can end just short
    // of the target. frameStart_ then takes the target rather than the earlier wake-up time, so
    // the lost fractions do not add up.
    SDL_Delay(static_cast<Uint32>(static_cast<double>(target - now) / freq * 1000.0));
    now = SDL_GetPerformanceCounter();
  }
  // A late frame starts the next period now rather than rushing to catch up.
  frameStart_ = now > target + static_cast<std::uint64_t>(period * freq) ? now : std::max(now, target);
}

void DesktopWindow::RequestScreenshot() { backend_->RequestCapture(); }

// Expects RequestScreenshot and then a drawn frame. TakeCapture hands the frame over and forgets
// it, so another save, even after a failed encode or write, needs a new request.
bool DesktopWindow::SaveScreenshot(const std::string& path, std::string& error) {
  Texture2D frame;
  if (!backend_->TakeCapture(frame)) {
    error = "no frame was drawn to capture (is the window minimised?)";
    return false;
  }
  const auto png = ImageCodec::Encode(frame, ImageFormat::PNG);
  if (png.empty()) {
    error = "the frame could not be encoded as PNG";
    return false;
  }
  std::string why;
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &why)) {
    error = "cannot write \"" + path + "\": " + why;
    return false;
  }
  return true;
}

}  // namespace engine
