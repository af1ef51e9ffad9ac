/*
 * Keeps held input across frames and the changes that belong to one frame only. BeginFrame drops
 * the old changes, then the setters record new ones by comparing each event with what is held.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame() {
  // Ended touches are removed here, not in SetTouch, so readers see the final phase for one frame.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0.f);
  }
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  keysDown_.clear();
  keysUp_.clear();
  text_.clear();
}

const Touch* InputState::FindTouch(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputState::SetTouch(int fingerId, TouchPhase phase, Vector2 position) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (phase == TouchPhase::Began || it == touches_.end()) {
    if (it != touches_.end()) touches_.erase(it);  // a new press of the same finger replaces the old one
    touches_.push_back(Touch{fingerId, phase, position, Vector2(0.f), 1});
    return;
  }
  // Adds up several moves in one frame: from x 10 to 14 to 20 gives 4 + 6 = 10.
  it->deltaPosition += position - it->position;
  it->position = position;
  // A finger that began this frame keeps Began until the next frame, however it moves.
  if (it->phase != TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled) it->phase = phase;
}

void InputState::SetMouseButton(int button, bool down) {
  // Repeating the current state changes nothing, so a held button reports "down" once.
  if (!Valid(button) || mouse_[button] == down) return;
  mouse_[button] = down;
  (down ? mouseDown_ : mouseUp_)[button] = true;
}

void InputState::SetKey(KeyCode key, bool down) {
  const int k = static_cast<int>(key);
  if (down) {
    // insert succeeds only for a key not yet held, so keyboard repeat does not set "down" again.
    if (keys_.insert(k).second) keysDown_.insert(k);
  } else if (keys_.erase(k)) {
    keysUp_.insert(k);
  }
}

}  // namespace engine
