#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "framework/TouchInput/FingerTouch.h"
#include "framework/TouchInput/SwipeInfo.h"
#include "framework/TouchInput/TouchManagerSettings.h"

namespace engine {
struct Touch;
}

namespace CorvalleTools::TouchInput {

// Per-finger touch state and the events it raises, advanced once a frame by the handler.
// Fingers sit in slots indexed by their id; ids outside the slots (or negative) are ignored.
class TouchManager {
 public:
  enum class TouchState { NONE = 0, SINGLE = 1, DOUBLE = 2 };
  enum class TouchMoveType { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

  using FingerEvent = engine::Event<const FingerTouch&>;
  using SwipeEvent = engine::Event<const SwipeInfo&>;

  // Null settings: a fresh settings asset with the defaults.
  explicit TouchManager(TouchManagerSettings* settings);

  TouchManagerSettings& settings() { return *settings_; }
  const engine::Rect& InputRect() const { return InputRect_; }
  TouchState CurrentTouchState = TouchState::NONE;
  bool oneMoveTypePerTouch = false;
  TouchMoveType LastMoveType = TouchMoveType::None;
  engine::Vector2 MoveTypeTresholds{0.f};  // pixels per second
  const SwipeInfo& swipe() const { return swipe_; }
  float swipeTimer() const { return swipeTimer_; }
  // The record of a slot; null when no finger uses it.
  const FingerTouch* Finger(int slot) const;
  int slotCount() const { return static_cast<int>(currentFinger_.size()); }

  FingerEvent OnTouchDown, OnNextDown, OnTouchHeld, OnTouchUp, OnTouchUpNoDrag, OnTouchUpAfterDrag, OnTap, OnNextTap;
  // A finger the platform cancelled: its record stays in the slot, nothing else is raised.
  FingerEvent OnTouchCancelled;
  SwipeEvent onSwipe, onNextSwipe;
  engine::Event<TouchMoveType> OnMove;
  engine::Event<float> OnPinchHeld, OnTurnHeld;

  void SetRectZone(engine::Rect zone);
  bool IsTouchInRectZone(engine::Vector2 pos) const;
  void ActivateMoveTypes();
  void DeactivateMoveTypes();
  void SetSensitivity(float s);

  void UpdateTouch();

  // The UI reports the mouse pointer, or finger 0, over one of its objects.
  static bool IsPointerOverSceneObject();

 private:
  // False when the touch stops the rest of this frame's processing.
  bool Process(const engine::Touch& touch, float dt);
  void Down(const FingerTouch& f);
  void Held(const FingerTouch& f, float dt);
  void Up(const FingerTouch& f);
  void UpdateTwoFingers(int touchCount);

  engine::Ref<TouchManagerSettings> settings_;
  engine::Rect InputRect_;
  std::vector<std::optional<FingerTouch>> currentFinger_;
  std::vector<engine::Vector2> previousPos_;
  SwipeInfo swipe_;
  float swipeTimer_ = 0.f;
};

}  // namespace CorvalleTools::TouchInput
