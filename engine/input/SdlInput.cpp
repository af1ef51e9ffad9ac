/*
 * Turns SDL events into per-frame input state in two stages. Handle translates each event as it
 * arrives and appends it to queue_, or to text_ for typed characters. Sample then drains the queue
 * in order, stopping at the first event that would overwrite a change already made this frame;
 * that event and those behind it stay for the next call. The window size has to be set before
 * events are handled, because positions are converted on arrival.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/services/Screen.h"

namespace engine {

void SdlInput::SetWindowSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

// Scales window units to logical pixels and flips y, as window y grows downwards. In an 800x600
// window with a 1600x1200 screen, (200, 150) becomes (400, 900). Until a window size is set, each
// position reads as the origin, which also avoids dividing by zero.
Vector2 SdlInput::ToScreen(float x, float y) const {
  if (windowWidth_ <= 0 || windowHeight_ <= 0) return {0.f, 0.f};
  const float sx = static_cast<float>(Screen::width()) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(Screen::height()) / static_cast<float>(windowHeight_);
  return {x * sx, (static_cast<float>(windowHeight_) - y) * sy};
}

// Maps an SDL finger to a small id, handing out the lowest one not in use: with 1 and 3 held, a
// new finger gets 2. Only a finger-down event creates an entry; motion or release of an unknown
// finger gives -1 and is dropped by Handle.
int SdlInput::FingerFor(std::int64_t sdlFinger, bool create) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  int id = 1;  // finger 0 is the mouse
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

KeyCode SdlInput::KeyFromSdl(std::int32_t k) {
  // Letters and digits are cast directly, so this relies on KeyCode using the same values for them
  // as SDL.
  if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return static_cast<KeyCode>(k);
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: break;
  }
  // Needs F1 to F12 to be consecutive in KeyCode as well: F3 is F1 + 2.
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  return KeyCode::None;
}

void SdlInput::Handle(const SDL_Event& e) {
  using K = Event::Kind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the touch itself arrives as a finger
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const Vector2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      queue_.push_back({K::MouseButton, button, down ? 1 : 0, p});
      // The left button also plays finger 0, so one click queues a button event and then a touch
      // event. leftDown_ lets later motion count as a drag only while it is held.
      if (button == 0) {
        leftDown_ = down;
        queue_.push_back({K::Touch, 0, static_cast<int>(down ? TouchPhase::Began : TouchPhase::Ended), p});
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      const Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      queue_.push_back({K::MouseMove, 0, 0, p});
      if (leftDown_) queue_.push_back({K::Touch, 0, static_cast<int>(TouchPhase::Moved), p});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (finger < 0) return;
      // SDL gives finger positions as fractions of the window, so they are brought to window units
      // before ToScreen.
      const Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(windowWidth_), e.tfinger.y * static_cast<float>(windowHeight_));
      const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : e.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
      queue_.push_back({K::Touch, finger, static_cast<int>(phase), p});
      // Erased only after the release is queued, which already carries the id. A new finger may
      // reuse that id at once; if both events meet in one sample, the new press waits a frame.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      const KeyCode key = KeyFromSdl(e.key.keysym.sym);
      if (key != KeyCode::None) queue_.push_back({K::Key, static_cast<int>(key), e.type == SDL_KEYDOWN ? 1 : 0, {}});
      break;
    }
    case SDL_TEXTINPUT:
      text_ += e.text.text;
      break;
    default: break;
  }
}

void SdlInput::Sample(InputState& state) {
  using K = Event::Kind;
  struct Finger {
    int id;
    TouchPhase phase;
    Vector2 position;
  };
  std::vector<Finger> fingers;
  std::vector<int> changed;  // buttons (negative, -1 - n) and keys whose state moved this frame
  while (!queue_.empty()) {
    const Event e = queue_.front();
    // A finger gets one phase per frame. Began followed by Moved stops the loop here, before
    // pop_front, so the move is still at the head of the queue next time.
    if (e.kind == K::Touch) {
      const auto phase = static_cast<TouchPhase>(e.value);
      auto f = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& x) { return x.id == e.id; });
      if (f == fingers.end()) {
        fingers.push_back({e.id, phase, e.position});
      } else if (phase == TouchPhase::Moved && f->phase == TouchPhase::Moved) {
        f->position = e.position;  // motions within a frame add up to one move
      } else {
        break;
      }
    } else if (e.kind == K::MouseMove) {
      state.SetMousePosition(e.position);
    } else {
      const int id = e.kind == K::Key ? e.id : -1 - e.id;
      // A second change to the same key or button ends the frame's intake. Stopping instead of
      // skipping keeps the order of everything behind it.
      if (std::find(changed.begin(), changed.end(), id) != changed.end()) break;
      changed.push_back(id);
      if (e.kind == K::Key) {
        state.SetKey(static_cast<KeyCode>(e.id), e.value != 0);
      } else {
        state.SetMousePosition(e.position);
        state.SetMouseButton(e.id, e.value != 0);
      }
    }
    queue_.pop_front();
  }
  for (const Finger& f : fingers) state.SetTouch(f.id, f.phase, f.position);
  // Text is not held back by a clash: all characters typed since the last sample go out now, even
  // if key events remain queued.
  state.AddText(text_);
  text_.clear();
}

}  // namespace engine
