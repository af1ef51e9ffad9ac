/*
 * Entry points for pictures of the game, plus the PNG writing and placeholder drawing that
 * RenderModule calls back into. CaptureScreenshot only queues a request, and its file is written
 * during a later Render. RenderCamera fills the texture before it returns and writes no file.
 */
#include "engine/render/ScreenCapture.h"

#include <filesystem>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::string& path, Done done) {
  RenderModule::Get().CaptureNextFrame(path, std::move(done));
}

bool ScreenCapture::RenderCamera(Camera& camera, int width, int height, Texture2D& out, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "a capture needs a size of at least 1 x 1";
    return false;
  }
  return RenderModule::Get().RenderCamera(camera, width, height, out, error);
}

bool ScreenCapture::WritePng(const Texture2D& picture, const std::string& path, std::string& error) {
  // Encoding comes first, so a failure here leaves the disk untouched.
  const auto png = ImageCodec::Encode(picture, ImageFormat::PNG);
  if (png.empty()) {
    error = "the picture could not be encoded as PNG";
    return false;
  }
  std::error_code ec;
  const auto folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent folder to make. The result in ec is not examined; if the folder
  // is missing, the write below fails and supplies the reason.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string why;
  if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &why)) {
    error = "cannot write \"" + path + "\": " + why;
    return false;
  }
  return true;
}

void ScreenCapture::Placeholder(int width, int height, Texture2D& out) {
  out.Resize(width, height);
  // Widened before multiplying so a large picture does not overflow int. Neither side may be
  // negative.
  std::vector<Color> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y) * width + x] = ((x / 32 + y / 32) % 2) ? Color(0.55f, 0.55f, 0.55f, 1.f)
                                                                               : Color(0.35f, 0.35f, 0.35f, 1.f);
  out.SetPixels(std::move(pixels));
}

}  // namespace engine
