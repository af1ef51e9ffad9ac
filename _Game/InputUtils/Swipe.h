#pragma once
#include "_Game/InputUtils/ScreenWidget.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/physics/Collider.h"

namespace InputUtils {

// The finger's speed through a response curve: each frame's movement against `_size` x 100
// pixels, in the movement's direction.
class Swipe : public ScreenWidget<Swipe> {
  GM_OBJECT(Swipe, ScreenWidget<Swipe>)
 public:
  static constexpr float SIZE_FACTOR = 100.f;

  float _size = 200.f;
  bool _useGravity = true;
  float _gravityTime = 0.25f;
  engine::AnimationCurve _responseCurve;

  engine::Event<> OnTapDown, OnTapUp, SingleActionOnDown, SingleActionOnUp;
  engine::Event<engine::Vector2> OnInputChanged;

  engine::Vector2 Input() const { return Input_; }
  engine::Vector2 Origin() const { return Origin_; }
  engine::Vector2 Point() const { return Point_; }
  // A ray from the main camera through the touch's origin hits the collider.
  bool TapIsOverCollider(const engine::Collider& collider) const;

  void OnEnable() override;
  void OnDown(const FingerTouch& finger) override;
  void OnHeld(const FingerTouch& finger) override;
  void OnUp(const FingerTouch& finger) override;

 private:
  engine::Vector2 Input_{0.f}, Origin_{0.f}, Point_{0.f};
  engine::RoutineHandle easing_;
};

}  // namespace InputUtils
