#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace CorvalleTools::QxTools {

// Renders its camera alone to a large PNG in the data folder's "Captures" (for
// promotional stills): the render key asks for a shot, the size key steps the size.
class HiResScreenShots : public engine::Behaviour {
  GM_OBJECT(HiResScreenShots, engine::Behaviour)
 public:
  enum class Size { Custom = 0, HD = 1, FourK = 2 };

  engine::Ref<engine::Camera> _camera;
  int resWidth = 3840;
  int resHeight = 2160;
  engine::KeyCode _renderKey = engine::KeyCode::None;
  std::string _directory = "Captures";
  engine::KeyCode _sizeKey = engine::KeyCode::N;
  Size _size = Size::Custom;
  bool takeHiResShot = false;

  // A shot at the end of this frame.
  void TakeScreenshot() { takeHiResShot = true; }
  // "<folder>/screen_<w>x<h>_<yyyy-MM-dd_HH-mm-ss>.png" in local time.
  std::string ScreenShotName(int width, int height) const;
  // The path written by the last shot, empty before one.
  const std::string& lastShot() const { return lastShot_; }

  void Update() override;
  void LateUpdate() override;

 private:
  std::string lastShot_;
};

}  // namespace CorvalleTools::QxTools
