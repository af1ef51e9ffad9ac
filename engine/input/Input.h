#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Types.h"

namespace engine {

// The frame's input, as sampled before Update (engine/input/InputModule).
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);  // a default touch when out of range
  static const std::vector<Touch>& touches();

  // Buttons: 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();  // pixels, z 0

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame (UTF-8); control keys (return, backspace) come as keys.
  static const std::string& inputString();
  static bool anyKey();
  static bool anyKeyDown();

  static CursorLockMode cursorLockState();
  static void SetCursorLockState(CursorLockMode mode);
  static bool cursorVisible();
  static void SetCursorVisible(bool visible);

  // The UI layer answers whether a pointer (a finger id, or -1 for the mouse) is over it.
  static void SetPointerOverUiHook(std::function<bool(int pointerId)> hook);
  static bool IsPointerOverUi(int pointerId = -1);
};

}  // namespace engine
