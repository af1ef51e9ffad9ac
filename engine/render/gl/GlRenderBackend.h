#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class GlWindow;
class GlyphAtlas;
class Texture2D;

// Draws draw lists with OpenGL 3.3 into a window: primitive meshes uploaded once and
// shared, the frame's shape and UI triangles streamed in one buffer, lit by the list's
// directional light and ambient.
class GlRenderBackend : public RenderBackend {
 public:
  // None with `error` set when the shaders do not build on this driver.
  static std::unique_ptr<GlRenderBackend> Create(GlWindow& window, std::string& error);
  ~GlRenderBackend() override;

  std::string_view name() const override { return "opengl"; }
  void RenderFrame(const DrawList& list) override;
  int width() const override;
  int height() const override;

  // The next frame drawn is also read back before it is shown.
  void RequestCapture() override { captureRequested_ = true; }
  // The last frame read back (bottom row first); false until one was.
  bool TakeCapture(Texture2D& out) override;
  bool ReadsPixels() const override { return true; }
  bool RenderOffscreen(const DrawList& list, int width, int height, Texture2D& out, std::string& error) override;
  // A texture file could not be read: the message, once per file.
  std::string assetsRoot;

 private:
  explicit GlRenderBackend(GlWindow& window) : window_(window) {}
  struct Mesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
  };
  bool Init(std::string& error);
  // The list into the bound framebuffer of `w` x `h` pixels.
  void Draw(const DrawList& list, int w, int h);
  static void ReportGlError(const char* during);
  struct Texture {
    unsigned id = 0;
    int width = 1, height = 1;
  };
  const Texture& TextureFor(const std::string& file);
  void UploadAtlas(const GlyphAtlas& atlas);

  GlWindow& window_;
  unsigned meshProgram_ = 0, shapeProgram_ = 0;
  std::array<Mesh, 7> meshes_{};
  unsigned streamVao_ = 0, streamVbo_ = 0;
  std::size_t streamCapacity_ = 0;
  std::unordered_map<std::string, Texture> textures_;
  unsigned atlasTexture_ = 0;
  std::uint32_t atlasVersion_ = 0;
  bool captureRequested_ = false;
  int captureWidth_ = 0, captureHeight_ = 0;
  std::vector<unsigned char> capture_;
};

}  // namespace engine
