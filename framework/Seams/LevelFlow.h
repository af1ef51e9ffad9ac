#pragma once
#include <functional>

// What the level-flow handlers ask of the game; the game provides them through the Seam
// under the names in `Names`.
namespace CorvalleFramework::LevelFlow {

namespace Names {
inline constexpr const char* LevelController = "LevelController";
inline constexpr const char* TouchInputHandler = "TouchInputHandler";
inline constexpr const char* Joystick = "Joystick";
}  // namespace Names

// The loaded level.
class Level {
 public:
  virtual ~Level() = default;
  // The staged start, run on the level itself; `onEnd` when it is done.
  virtual void Initializing(std::function<void()> onEnd) = 0;
  virtual void StartLevel() = 0;
};

class TouchInput {
 public:
  virtual ~TouchInput() = default;
  virtual void SetActive(bool active) = 0;
};

// The floating joystick: whether touches over UI move it.
class Joystick {
 public:
  virtual ~Joystick() = default;
  virtual void SetIgnoreOnUi(bool ignore) = 0;
};

}  // namespace CorvalleFramework::LevelFlow
