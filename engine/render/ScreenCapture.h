#pragma once
#include <functional>
#include <string>

namespace engine {

class Camera;
class Texture2D;

// Pictures of what the game draws, written as PNG. The window's backend gives real
// pixels; a backend that draws nothing (headless runs, tests) gives a placeholder of the
// requested size and says so in the log.
class ScreenCapture {
 public:
  using Done = std::function<void(bool ok, const std::string& error)>;

  // The frame being drawn, read back at its end and written to `path`; then `done`.
  static void CaptureScreenshot(const std::string& path, Done done = {});
  // `camera` alone drawn now onto a `width` x `height` off-screen target, with the world-space
  // canvases it sees and the camera-space canvases on it. Screen-space overlay canvases are
  // the screen's, not a camera's, so they are not in the picture.
  static bool RenderCamera(Camera& camera, int width, int height, Texture2D& out, std::string& error);
  // PNG to `path`, atomically (parent folders made); false with `error` otherwise.
  static bool WritePng(const Texture2D& picture, const std::string& path, std::string& error);
  // The stand-in for pixels a backend cannot read: grey squares of two shades.
  static void Placeholder(int width, int height, Texture2D& out);
};

}  // namespace engine
