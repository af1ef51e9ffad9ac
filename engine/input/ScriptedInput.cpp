/*
 * Replays queued input events into an InputState, one frame per Sample call. The helpers build
 * Event records that end up in Queue, which files them under an absolute frame number: sampled_
 * plus the relative frame given. Sample applies the list for the current number in queue order and
 * moves the counter on, so events queued after a Sample call land one frame later than those
 * queued before it.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/InputModule.h"
#include "engine/input/InputState.h"

namespace engine {

ScriptedInput& ScriptedInput::Get() {
  InputModule& module = InputModule::Get();
  if (auto* scripted = dynamic_cast<ScriptedInput*>(module.backend())) return *scripted;
  return static_cast<ScriptedInput&>(module.SetBackend(std::make_unique<ScriptedInput>()));
}

void ScriptedInput::Queue(int frame, Event e) {
  // A number below sampled_ would never be looked up again, so negative frames become the next
  // one. After 10 samples, frame 2 is stored under 12.
  if (frame < 0) frame = 0;
  frames_[sampled_ + frame].push_back(std::move(e));
}

void ScriptedInput::Touch(int fingerId, TouchPhase phase, Vector2 position, int frame) {
  Queue(frame, {Event::Kind::Touch, fingerId, static_cast<int>(phase), position});
}

void ScriptedInput::Drag(int fingerId, Vector2 from, Vector2 to, int moveFrames) {
  Touch(fingerId, TouchPhase::Began, from, 0);
  // With moveFrames 4 and x going from 0 to 100, frames 1 to 4 get 25, 50, 75 and 100. With 0 the
  // loop and its division are skipped.
  for (int i = 1; i <= moveFrames; ++i)
    Touch(fingerId, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / moveFrames), i);
  Touch(fingerId, TouchPhase::Ended, to, moveFrames + 1);
}

void ScriptedInput::Tap(int fingerId, Vector2 position, int holdFrames) {
  Touch(fingerId, TouchPhase::Began, position, 0);
  Touch(fingerId, TouchPhase::Ended, position, holdFrames < 1 ? 1 : holdFrames);
}

void ScriptedInput::MouseMove(Vector2 position, int frame) { Queue(frame, {Event::Kind::MouseMove, 0, 0, position}); }

void ScriptedInput::MouseButton(int button, bool down, Vector2 position, int frame) {
  Queue(frame, {Event::Kind::MouseButton, button, down ? 1 : 0, position});
}

void ScriptedInput::Type(std::string text, int frame) {
  Event e{Event::Kind::Text, 0, 0, {}, std::move(text)};
  Queue(frame, std::move(e));
}

void ScriptedInput::Key(KeyCode key, bool down, int frame) {
  Queue(frame, {Event::Kind::Key, static_cast<int>(key), down ? 1 : 0, {}});
}

void ScriptedInput::KeyPress(KeyCode key) {
  Key(key, true, 0);
  Key(key, false, 1);
}

void ScriptedInput::Sample(InputState& state) {
  // The counter advances even when the frame holds no events, since queued frame numbers count
  // samples.
  const auto it = frames_.find(sampled_++);
  if (it == frames_.end()) return;
  const std::vector<Event> events = std::move(it->second);
  frames_.erase(it);
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Kind::Touch:
        state.SetTouch(e.id, static_cast<TouchPhase>(e.value), e.position);
        break;
      case Event::Kind::MouseMove:
        state.SetMousePosition(e.position);
        break;
      case Event::Kind::MouseButton:
        state.SetMousePosition(e.position);
        state.SetMouseButton(e.id, e.value != 0);
        break;
      case Event::Kind::Text:
        state.AddText(e.text);
        break;
      case Event::Kind::Key:
        state.SetKey(static_cast<KeyCode>(e.id), e.value != 0);
        break;
    }
  }
}

}  // namespace engine
