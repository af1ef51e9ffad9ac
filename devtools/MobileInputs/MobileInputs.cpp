/*
 * Polls one pointer and turns it into static state and callbacks. Tick clears the frame's flags,
 * passes a press to Down or a release to Up, then works out movement and the swipe timeout. Down
 * starts a swipe and its timer; Up ends it and publishes it if it is long enough and was not
 * cancelled. Callbacks run inside Tick, before that frame's position and movement are set.
 */
#include "devtools/MobileInputs/MobileInputs.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"
#include "engine/services/Application.h"
#include "engine/services/ResetAtTeardown.h"

namespace CorvalleTools::MobileInputs {

MobileInputs::SwipeInfo MobileInputs::swipe;

namespace {
struct Events {
  engine::Event<engine::Vector2> tap, up;
  engine::Event<const MobileInputs::SwipeInfo&> swipe;
};
// Built on first use, so subscribing during static initialisation elsewhere still finds a
// constructed object.
Events& E() {
  static Events e;
  return e;
}
// Static for the run: a new engine starts from the first-use values.
engine::ResetAtTeardown resetter([] {
  using M = MobileInputs;
  M::log = false;
  M::swipeMaxDuration = 1.f;
  M::swipeMinLength = 500.f;
  M::swipe = {};
  M::onNextTap = {};
  M::onNextUp = {};
  M::onNextSwipe = {};
  M::position = M::movement = M::direction = M::downPosition = M::pFingerPosition = engine::Vector2(0.f);
  M::down = M::hold = M::up = false;
  M::swipeTimer = 0.f;
  E().tap.Clear();
  E().up.Clear();
  E().swipe.Clear();
});

std::string Text(engine::Vector2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
  return buf;
}
}  // namespace

// The event accessors, Tick, Down and Up all arm the reset, so a subscription made before the
// first Tick is cleared at teardown too.
void MobileInputs::ArmReset() { resetter.Arm(); }

engine::Event<engine::Vector2>& MobileInputs::onTap() {
  ArmReset();
  return E().tap;
}
engine::Event<engine::Vector2>& MobileInputs::onUp() {
  ArmReset();
  return E().up;
}
engine::Event<const MobileInputs::SwipeInfo&>& MobileInputs::onSwipe() {
  ArmReset();
  return E().swipe;
}

const char* MobileInputs::ToString(SwipeInfo::Direction d) {
  switch (d) {
    case SwipeInfo::Direction::UP: return "UP";
    case SwipeInfo::Direction::RIGHT: return "RIGHT";
    case SwipeInfo::Direction::DOWN: return "DOWN";
    case SwipeInfo::Direction::LEFT: return "LEFT";
  }
  // Reached only by a value outside the four enumerators.
  return "UP";
}

// The end, angle and length of the previous swipe remain until End replaces them.
void MobileInputs::SwipeInfo::Start(engine::Vector2 p) {
  start = p;
  started = true;
  ended = false;
  cancelled = false;
}

// Leaves cancelled as it is, which lets Up tell a timed-out swipe from a valid one. The end point
// must be stored before Angle and Length, which read it.
void MobileInputs::SwipeInfo::End(engine::Vector2 p) {
  started = false;
  ended = true;
  end = p;
  angle = Angle();
  length = Length();
  // Each direction covers 90 degrees centred on its axis, and UP wraps through 0: 350 and 10 are
  // both UP, 45 is already RIGHT.
  if (angle >= 315.f || angle < 45.f) direction = Direction::UP;
  else if (angle < 135.f) direction = Direction::RIGHT;
  else if (angle < 225.f) direction = Direction::DOWN;
  else direction = Direction::LEFT;
}

// Clearing started stops the countdown in Tick; cancelled then holds until the next Start.
void MobileInputs::SwipeInfo::Cancel() {
  started = false;
  ended = false;
  cancelled = true;
  angle = 0.f;
}

float MobileInputs::SwipeInfo::Angle() const {
  const engine::Vector2 d = end - start;
  const float len = glm::length(d);
  // A press released on the spot has no direction, and dividing by its length would give NaN.
  if (len < 1e-15f) return 0.f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  const float cosine = std::clamp(glm::dot(engine::Vector2(0.f, 1.f), d / len), -1.f, 1.f);
  const float a = std::acos(cosine) * 180.f / 3.14159265358979f;
  // acos covers only 0 to 180, so the left half is mirrored: a swipe straight left measures 90 and
  // becomes 270.
  return end.x < start.x ? 360.f - a : a;
}

float MobileInputs::SwipeInfo::Length() const { return glm::distance(start, end); }

// Returns the step since the stored position, then stores the pointer's present one. A second call
// in the same frame would therefore measure from the new position.
engine::Vector2 MobileInputs::GetMovement(engine::Vector2 current) {
  const engine::Vector2 m = current - pFingerPosition;
  if (engine::Application::isEditor()) {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    pFingerPosition = {mouse.x, mouse.y};
  } else if (engine::Input::touchCount() > 0) {
    pFingerPosition = engine::Input::GetTouch(0).position;
  }
  return m;
}

engine::Vector2 MobileInputs::GetCurrentMovement() { return position - pFingerPosition; }

void MobileInputs::Tick() {
  ArmReset();
  // Cleared on every Tick, so down and up last for a single frame.
  down = hold = up = false;
  movement = direction = position = engine::Vector2(0.f);
  if (engine::Application::isEditor()) {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 at(mouse.x, mouse.y);
    if (engine::Input::GetMouseButtonDown(0)) Down(at);
    else if (engine::Input::GetMouseButtonUp(0)) Up(at);
    else if (engine::Input::GetMouseButton(0)) hold = true;
    position = at;
  } else if (engine::Input::touchCount() > 0) {
    const engine::Touch t = engine::Input::GetTouch(0);
    if (t.phase == engine::TouchPhase::Began) Down(t.position);
    else if (t.phase == engine::TouchPhase::Ended) Up(t.position);
    else hold = true;
    position = t.position;
  }
  movement = GetMovement(position);
  const float len = glm::length(movement);
  // Steps longer than one pixel become unit length, so (3, 4) gives (0.6, 0.8); shorter ones stay
  // as they are, which also avoids dividing by zero.
  direction = len > 1.f ? movement / len : movement;
  // Up has already cleared started if the pointer was released this frame, so a release is judged
  // before the timeout can cancel it.
  if (swipe.started) {
    if (swipeTimer > 0.f) {
      // The countdown uses scaled time, so it stands still while game time is frozen.
      swipeTimer -= engine::Time::deltaTime();
    } else {
      swipe.Cancel();
      if (log) engine::Debug::Log("Swipe took too long, cancelled.");
    }
  }
}

void MobileInputs::Down(engine::Vector2 p) {
  ArmReset();
  downPosition = p;
  down = true;
  up = false;
  swipe.Start(p);
  swipeTimer = swipeMaxDuration;
  E().tap.Raise(p);
  // The slot is emptied before the call, so the callback can register itself or another for the
  // next tap.
  if (auto once = std::exchange(onNextTap, {})) once(p);
  if (log) engine::Debug::Log("Tap detected! Position " + Text(p));
}

void MobileInputs::Up(engine::Vector2 p) {
  ArmReset();
  down = false;
  up = true;
  // Callbacks below already see a zero downPosition; the press point is still in swipe.start.
  downPosition = engine::Vector2(0.f);
  swipe.End(p);
  // Swipe listeners run before release listeners, and a short or cancelled swipe still raises the
  // release.
  if (!swipe.cancelled && swipe.length >= swipeMinLength) {
    E().swipe.Raise(swipe);
    if (auto once = std::exchange(onNextSwipe, {})) once(swipe);
    if (log) engine::Debug::Log(std::string("Swipe detected! Direction ") + ToString(swipe.direction));
  }
  E().up.Raise(p);
  if (auto once = std::exchange(onNextUp, {})) once(p);
}

}  // namespace CorvalleTools::MobileInputs
