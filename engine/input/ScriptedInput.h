#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Input fed by a test or the autoplay: events queued per frame. Calls made now land on the
// next sampled frame; the helpers that span frames queue one step per frame after that.
class ScriptedInput : public InputBackend {
 public:
  // The current engine's scripted backend, installed in its input module when needed.
  static ScriptedInput& Get();

  void Touch(int fingerId, TouchPhase phase, Vector2 position, int frame = 0);
  void Press(int fingerId, Vector2 position) { Touch(fingerId, TouchPhase::Began, position); }
  void MoveTo(int fingerId, Vector2 position) { Touch(fingerId, TouchPhase::Moved, position); }
  void Release(int fingerId, Vector2 position) { Touch(fingerId, TouchPhase::Ended, position); }
  void Cancel(int fingerId, Vector2 position) { Touch(fingerId, TouchPhase::Canceled, position); }
  // Down at `from` on the next frame, `moveFrames` even steps to `to` on the following
  // frames, and the release at `to` on the frame after. Frames taken: moveFrames + 2.
  void Drag(int fingerId, Vector2 from, Vector2 to, int moveFrames);
  // Down on the next frame, up `holdFrames` frames later.
  void Tap(int fingerId, Vector2 position, int holdFrames = 1);

  void MouseMove(Vector2 position, int frame = 0);
  void MouseButton(int button, bool down, Vector2 position, int frame = 0);
  void Key(KeyCode key, bool down, int frame = 0);
  // Pressed on the next frame, released on the one after.
  void KeyPress(KeyCode key);
  // Characters typed on that frame.
  void Type(std::string text, int frame = 0);

  // Frames with queued events still to come.
  std::size_t pendingFrames() const {
    return frames_.empty() ? 0 : static_cast<std::size_t>(frames_.rbegin()->first - sampled_ + 1);
  }
  void Clear() { frames_.clear(); }

  void Sample(InputState& state) override;

 private:
  struct Event {
    enum class Kind { Touch, MouseMove, MouseButton, Key, Text };
    Event(Kind k, int i, int v, Vector2 p, std::string t = {})
        : kind(k), id(i), value(v), position(p), text(std::move(t)) {}
    Kind kind;
    int id = 0;  // finger, button or key
    int value = 0;  // phase or down
    Vector2 position{0.f};
    std::string text;
  };
  void Queue(int frame, Event e);
  // Events by absolute frame: only frames that hold events take memory, so an event
  // queued far ahead (a timeline entry hours in) costs no more than a near one.
  std::map<long long, std::vector<Event>> frames_;
  long long sampled_ = 0;  // frames sampled so far; the next one is this number
};

}  // namespace engine
