/*
 * Renders one camera to a PNG once a shot has been requested by key or by TakeScreenshot. Update
 * latches the request in takeHiResShot and switches the size; LateUpdate consumes it, picks the
 * resolution, renders and writes the file. A failure is logged and leaves the last recorded path
 * as it was.
 */
#include "devtools/Capture/HiResScreenShots.h"

#include <ctime>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Application.h"
#include "engine/services/images/Texture2D.h"

namespace CorvalleTools::QxTools {

GM_REGISTER(HiResScreenShots, "CorvalleTools.QxTools.HiResScreenShots") {
  t.Field("_camera", &HiResScreenShots::_camera);
  t.Field("resWidth", &HiResScreenShots::resWidth);
  t.Field("resHeight", &HiResScreenShots::resHeight);
  t.Field("_renderKey", &HiResScreenShots::_renderKey);
  t.Field("_directory", &HiResScreenShots::_directory);
  t.Field("_sizeKey", &HiResScreenShots::_sizeKey);
  t.Field("_size", &HiResScreenShots::_size);
}

std::string HiResScreenShots::ScreenShotName(int width, int height) const {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  // The stamp takes 19 characters plus the terminator, so it fits the buffer; dashes in the time
  // avoid colons, which some file systems refuse.
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &tm);
  const std::string folder = engine::Application::persistentDataPath() + "/" + _directory;
  return engine::Format("{0}/screen_{1}x{2}_{3}.png", folder, width, height, std::string(stamp));
}

void HiResScreenShots::Update() {
  // Combined with its old value so that a request from TakeScreenshot survives a frame without a
  // key press.
  takeHiResShot = takeHiResShot || (_renderKey != engine::KeyCode::None && engine::Input::GetKeyDown(_renderKey));
  if (_sizeKey != engine::KeyCode::None && engine::Input::GetKeyDown(_sizeKey))
    _size = _size == Size::HD ? Size::FourK : Size::HD;  // Custom is only where it starts
}

void HiResScreenShots::LateUpdate() {
  if (!takeHiResShot) return;
  // Cleared before the early returns below, so a failed shot is logged once instead of being
  // retried every frame.
  takeHiResShot = false;
  engine::Camera* cam = _camera ? _camera.get() : GetComponent<engine::Camera>();
  if (!cam) {
    engine::Debug::LogError("HiResScreenShots has no camera to render");
    return;
  }
  // Custom keeps these serialized values; the two presets replace them.
  int width = resWidth, height = resHeight;
  if (_size == Size::HD) width = 1920, height = 1080;
  else if (_size == Size::FourK) width = 3840, height = 2160;
  engine::Texture2D picture;
  std::string error;
  const std::string path = ScreenShotName(width, height);
  // A failed render skips the write, and both steps report through the same error string.
  if (!engine::ScreenCapture::RenderCamera(*cam, width, height, picture, error) ||
      !engine::ScreenCapture::WritePng(picture, path, error)) {
    engine::Debug::LogError("The screenshot was not taken: " + error);
    return;
  }
  lastShot_ = path;
  engine::Debug::Log(engine::Format("Took screenshot to: {0}", path));
}

}  // namespace CorvalleTools::QxTools
