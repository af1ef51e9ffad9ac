/*
 * Holds the settings and running state of a wobble that is fed by motion and fades over time. Mode
 * picks which engine callback calls Apply, and each Apply compares the current pose with the one
 * stored by the call before.
 */
#pragma once
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

namespace QxTools {

// Drives a liquid shader's "_WobbleX"/"_WobbleZ" from how its object moves and turns,
// with a decaying sine pulse.
class WobbleEffect : public engine::Behaviour {
  GM_OBJECT(WobbleEffect, engine::Behaviour)
 public:
  // With Manual neither callback calls Apply, so the owner must.
  enum class EMode : int { EveryFrame = 0, PhysicsStep = 1, Manual = 2 };
  // Multiplied by time inside the sine, so a _wobbleSpeed of 1 gives one full swing per second.
  static constexpr float PULSE = 6.2831855f;
  static constexpr float WOBBLE_FACTOR = 0.05f;
  static constexpr const char* WOBBLEX = "_WobbleX";
  static constexpr const char* WOBBLEZ = "_WobbleZ";
  static constexpr float MIN_AMOUNT_DELTA = 0.0001f;

  EMode Mode = EMode::PhysicsStep;
  float _maxWobble = 1.f;
  float _wobbleSpeed = 1.f;
  // Fraction of the stored wobble removed per second of elapsed time, applied in steps.
  float _recovery = 1.f;

  void Apply();
  void SetMax(float max) { _maxWobble = max; }
  float GetMax() const { return _maxWobble; }
  engine::Vector2 wobbleAmount() const { return _wobbleAmount; }
  engine::Vector2 wobbleToAdd() const { return _wobbleToAdd; }
  engine::Renderer* Renderer();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // The swing last computed; its y component goes to the shader's Z property.
  engine::Vector2 _wobbleAmount{0.f};
  // Strength of the swing before the sine is applied.
  engine::Vector2 _wobbleToAdd{0.f};
  engine::Vector3 _lastPosistion{0.f};
  engine::Vector3 _lastRot{0.f};
  float _lastApplyAt = 0.f;
  engine::Vector3 _velocity{0.f};
  engine::Vector3 _angularVelocity{0.f};
  engine::Ref<engine::Renderer> m_renderer;
};

}  // namespace QxTools
