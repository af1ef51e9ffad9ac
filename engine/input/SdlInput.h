#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

// Input from an SDL2 window: the left mouse button and its motion as finger 0, real touch
// fingers from 1 up, the mouse itself, and keys. Window positions map onto the logical
// screen (origin at the bottom left). Events that would clash within one frame (a press
// and its release) wait for the next frame, so every phase is seen.
class SdlInput : public InputBackend {
 public:
  // The window's size in its own units, which event positions are given in.
  void SetWindowSize(int width, int height);
  void Handle(const SDL_Event& event);
  void Sample(InputState& state) override;
  static KeyCode KeyFromSdl(std::int32_t sdlKey);

 private:
  struct Event {
    enum class Kind { Touch, MouseMove, MouseButton, Key } kind;
    int id = 0;
    int value = 0;  // phase or down
    Vector2 position{0.f};
  };
  Vector2 ToScreen(float x, float y) const;  // window units
  int FingerFor(std::int64_t sdlFinger, bool create);

  std::deque<Event> queue_;
  std::string text_;  // typed since the last sample
  std::map<std::int64_t, int> fingers_;
  int windowWidth_ = 0, windowHeight_ = 0;
  bool leftDown_ = false;
};

}  // namespace engine
