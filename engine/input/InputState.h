#pragma once
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The input of one frame, advanced by a backend: touches with their phases and deltas,
// mouse buttons and position, keys. "Down" and "up" flags last exactly one frame.
class InputState {
 public:
  static constexpr int kMouseButtons = 3;

  // Starts a new frame: ended and cancelled touches go, the others become stationary,
  // and the one-frame flags clear.
  void BeginFrame();

  // A finger event of this frame. Moved or ended give the delta from the last position;
  // a finger first seen moving (its start was missed) appears with that phase and no delta.
  void SetTouch(int fingerId, TouchPhase phase, Vector2 position);
  void SetMouseButton(int button, bool down);
  void SetMousePosition(Vector2 position) { mousePosition_ = position; }
  void SetKey(KeyCode key, bool down);
  // Characters typed this frame (UTF-8), as the keyboard layout made them.
  void AddText(std::string_view text) { text_ += text; }

  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  bool mouseButton(int button) const { return Valid(button) && mouse_[button]; }
  bool mouseButtonDown(int button) const { return Valid(button) && mouseDown_[button]; }
  bool mouseButtonUp(int button) const { return Valid(button) && mouseUp_[button]; }
  Vector2 mousePosition() const { return mousePosition_; }
  bool key(KeyCode k) const { return keys_.count(static_cast<int>(k)) > 0; }
  bool keyDown(KeyCode k) const { return keysDown_.count(static_cast<int>(k)) > 0; }
  bool keyUp(KeyCode k) const { return keysUp_.count(static_cast<int>(k)) > 0; }
  const std::string& inputString() const { return text_; }
  bool anyKey() const { return !keys_.empty() || mouse_[0] || mouse_[1] || mouse_[2]; }
  bool anyKeyDown() const { return !keysDown_.empty() || mouseDown_[0] || mouseDown_[1] || mouseDown_[2]; }

 private:
  static bool Valid(int b) { return b >= 0 && b < kMouseButtons; }
  std::vector<Touch> touches_;
  std::array<bool, kMouseButtons> mouse_{}, mouseDown_{}, mouseUp_{};
  Vector2 mousePosition_{0.f};
  std::unordered_set<int> keys_, keysDown_, keysUp_;
  std::string text_;
};

}  // namespace engine
