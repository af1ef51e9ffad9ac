/*
 * Turns the platform's touches into down, held, up, tap, move and swipe events. UpdateTouch runs
 * once a frame: it picks the touch state, ages the tracked swipe, then sends two fingers to the
 * pinch detector or passes each touch to Process. Process keeps one record per finger id and calls
 * Down, Held or Up, which raise the events. The swipe, its timer and the one-move flag are shared
 * by all fingers, so a new touch restarts them.
 */
#include "framework/TouchInput/TouchManager.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"
#include "engine/services/Screen.h"
#include "framework/TouchInput/PinchDetector.h"

namespace CorvalleTools::TouchInput {

namespace {

float ScreenW() { return static_cast<float>(engine::Screen::width()); }
float ScreenH() { return static_cast<float>(engine::Screen::height()); }

// Raises a one-shot list that is emptied first: what its callbacks add waits for the next time.
template <class E, class... A>
void RaiseOnce(E& list, const A&... args) {
  E taken = std::move(list);
  taken.Raise(args...);
}

}  // namespace

TouchManager::TouchManager(TouchManagerSettings* settings)
    : settings_(settings ? settings : engine::Asset::Create<TouchManagerSettings>(TouchManagerSettings::kDefaultFileName)) {
  SetRectZone(settings_->touchRectArea);
  // A negative setting becomes 0 here; cast directly it would be a huge size. The number of slots
  // is fixed from now on.
  const std::size_t slots = static_cast<std::size_t>(std::max(0, settings_->MaxSimultaneousTouch));
  currentFinger_.assign(slots, std::nullopt);
  previousPos_.assign(slots, engine::Vector2(0.f));
}

// Null for an empty or out-of-range slot. The pointer refers to the slot itself, so do not keep it
// past the finger's release.
const FingerTouch* TouchManager::Finger(int slot) const {
  if (slot < 0 || slot >= slotCount() || !currentFinger_[slot]) return nullptr;
  return &*currentFinger_[slot];
}

// The zone comes in fractions of the screen: a width of 0.5 on 1000 pixels gives 500. The pixels
// are computed now, so a changed screen size needs another call.
void TouchManager::SetRectZone(engine::Rect zone) {
  InputRect_ = engine::Rect(zone.x * ScreenW(), zone.y * ScreenH(), zone.width * ScreenW(), zone.height * ScreenH());
}

bool TouchManager::IsTouchInRectZone(engine::Vector2 pos) const {
  if (!settings_->useRectZone) return true;
  // The inequality flips the answer when the zone is inverted: a point inside then counts as
  // outside.
  return InputRect_.Contains(pos) != settings_->touchZoneInverse;
}

// Writes to the settings object itself, so others holding the same settings see the change.
void TouchManager::ActivateMoveTypes() {
  settings_->useMoveType = true;
  SetSensitivity(settings_->moveTypeSensitivity);
}

void TouchManager::DeactivateMoveTypes() { settings_->useMoveType = false; }

void TouchManager::SetSensitivity(float s) {
  s = engine::Mathf::Clamp01(s);
  // Thresholds are speeds in pixels per second: sensitivity 0.75 on a 1000-pixel width needs more
  // than 250, and sensitivity 1 accepts any movement.
  MoveTypeTresholds = engine::Vector2((1.f - s) * ScreenW(), (1.f - s) * ScreenH());
}

bool TouchManager::IsPointerOverSceneObject() {
  return engine::Input::IsPointerOverUi(-1) || engine::Input::IsPointerOverUi(0);
}

void TouchManager::UpdateTouch() {
  const int count = engine::Input::touchCount();
  const float dt = engine::Time::deltaTime();
  // DOUBLE is sticky: when one of two fingers lifts, the other does not turn into a single touch
  // in that same frame.
  if (CurrentTouchState != TouchState::DOUBLE)
    CurrentTouchState = count >= 2 ? TouchState::DOUBLE : count == 1 ? TouchState::SINGLE : TouchState::NONE;

  if (swipe_.started) {
    if (swipeTimer_ > 0.f) {
      swipeTimer_ -= dt;
    } else {
      // Time is up: marking the swipe cancelled keeps Up from raising it when the finger lifts.
      swipe_.started = swipe_.ended = false;
      swipe_.cancelled = true;
      swipe_.start = swipe_.end = engine::Vector2(0.f);
      swipe_.angle = 0.f;
    }
  }

  // With overrideDoubleTouchMode, several fingers skip the pinch path and are processed one by one
  // below.
  if (CurrentTouchState != TouchState::SINGLE && !settings_->overrideDoubleTouchMode) {
    if (CurrentTouchState == TouchState::DOUBLE) UpdateTwoFingers(count);
    return;
  }
  if (count == 0) return;
  // The setting may have changed since the slots were made, so both limits apply.
  const int n = std::min({slotCount(), settings_->MaxSimultaneousTouch, count});
  const auto& touches = engine::Input::touches();
  // A touch outside the zone ends the loop, and those after it are not handled this frame.
  for (int i = 0; i < n; ++i)
    if (!Process(touches[static_cast<std::size_t>(i)], dt)) return;
}

void TouchManager::UpdateTwoFingers(int touchCount) {
  if (settings_->useTwoFingerTouch) {
    PinchDetector::CalculatePinch();
    // Zero means no gesture or one below the detector's threshold, so listeners hear real changes
    // only.
    if (PinchDetector::pinchDistanceDelta != 0.f) OnPinchHeld.Raise(PinchDetector::pinchDistanceDelta);
    if (PinchDetector::turnAngleDelta != 0.f) OnTurnHeld.Raise(PinchDetector::turnAngleDelta);
  }
  // Releases the sticky state; the next frame counts the fingers afresh.
  if (touchCount <= 1) CurrentTouchState = TouchState::NONE;
}

bool TouchManager::Process(const engine::Touch& touch, float dt) {
  const int id = touch.fingerId;
  // The finger id is the slot index. An id without a slot is skipped, but the remaining touches
  // still get their turn.
  if (id < 0 || id >= slotCount()) return true;
  const std::size_t slot = static_cast<std::size_t>(id);
  const engine::Vector2 pos = touch.position;
  std::optional<FingerTouch>& record = currentFinger_[slot];
  switch (touch.phase) {
    case engine::TouchPhase::Began: {
      if (!IsTouchInRectZone(pos)) return false;
      FingerTouch f;
      f.id = id;
      f.current = f.start = f.previous = pos;
      f.isOverUI = engine::Input::IsPointerOverUi(id);
      record = f;
      Down(*record);
      break;
    }
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary: {
      if (!IsTouchInRectZone(pos)) return false;
      // A finger may show up here without a record, for instance when it began outside the zone
      // and slid in. It gets its down event now, followed by held in the same frame.
      const bool isNew = !record;
      if (isNew) {
        record = FingerTouch{};
        record->id = id;
        record->start = pos;
      }
      record->current = pos;
      record->previous = previousPos_[slot];
      record->isOverUI = engine::Input::IsPointerOverUi(id);
      record->holdDuration += dt;
      if (isNew) Down(*record);
      // A down handler may not empty the slot, but stay safe if the record went.
      if (record) Held(*record, dt);
      break;
    }
    case engine::TouchPhase::Ended:
      if (record) {
        // Handlers get a copy, while the slot stays filled until they have all run.
        const FingerTouch f = *record;
        Up(f);
      }
      CurrentTouchState = TouchState::NONE;
      record.reset();
      break;
    case engine::TouchPhase::Canceled:
      if (record) {
        const FingerTouch f = *record;
        OnTouchCancelled.Raise(f);
      }
      break;
  }
  // Stored last, because the moved case above still needs the earlier position.
  previousPos_[slot] = pos;
  return true;
}

void TouchManager::Down(const FingerTouch& f) {
  OnTouchDown.Raise(f);
  RaiseOnce(OnNextDown, f);
  // Allows one move type until the next down; Held clears the flag once it has raised one.
  oneMoveTypePerTouch = true;
  swipe_.id = f.id;
  swipe_.start = f.current;
  swipe_.started = true;
  swipe_.ended = swipe_.cancelled = false;
  swipeTimer_ = settings_->swipeMaxDuration;
}

void TouchManager::Held(const FingerTouch& f, float dt) {
  OnTouchHeld.Raise(f);
  if (!settings_->useMoveType || !oneMoveTypePerTouch) return;
  // A frame of no time (time scale 0) has no speed.
  const engine::Vector2 speed = dt > 0.f ? f.delta() / dt : engine::Vector2(0.f);
  TouchMoveType type = TouchMoveType::None;
  // Horizontal wins when both axes pass: with thresholds of 250, a speed of (-600, 900) is Left.
  if (std::fabs(speed.x) > MoveTypeTresholds.x) type = speed.x < 0.f ? TouchMoveType::Left : TouchMoveType::Right;
  else if (std::fabs(speed.y) > MoveTypeTresholds.y) type = speed.y < 0.f ? TouchMoveType::Down : TouchMoveType::Up;
  if (type == TouchMoveType::None) return;
  OnMove.Raise(type);
  LastMoveType = type;
  oneMoveTypePerTouch = false;
}

void TouchManager::Up(const FingerTouch& f) {
  const engine::Vector2 diff = f.diff();
  const float drag = settings_->dragTreshold;
  // The threshold is a fraction of the screen: 0.05 on a 1000-pixel width makes anything beyond 50
  // pixels a drag.
  const bool dragged = std::fabs(diff.x) > drag * ScreenW() || std::fabs(diff.y) > drag * ScreenH();
  if (settings_->useDragRestriction && dragged) OnTouchUpAfterDrag.Raise(f);
  else OnTouchUpNoDrag.Raise(f);
  // Only the hold time decides, so a quick swipe raises a tap too. Listeners hear the tap before
  // the up.
  if (f.holdDuration <= settings_->TapTreshold) OnTap.Raise(f);
  OnTouchUp.Raise(f);
  RaiseOnce(OnNextTap, f);

  swipe_.started = false;
  swipe_.ended = true;
  swipe_.end = f.current;
  // From (100, 100) to (100, 400) the angle is 0, the length 300 and the direction UP.
  swipe_.angle = SwipeInfo::AngleOf(swipe_.start, swipe_.end);
  swipe_.length = engine::Vec::Distance(swipe_.start, swipe_.end);
  swipe_.direction = SwipeInfo::DirectionOf(swipe_.angle);
  if (!swipe_.cancelled && swipe_.length >= settings_->swipeMinLength) {
    onSwipe.Raise(swipe_);
    RaiseOnce(onNextSwipe, swipe_);
  }
}

}  // namespace CorvalleTools::TouchInput
