/*
 * Accumulates wobble from the object's movement and rotation, lets it decay, and sends it to the
 * material as a sine swing. Start records the reference pose and time, and Apply does the work
 * from Update, FixedUpdate or an outside call, depending on Mode.
 */
#include "motion/Effects/WobbleEffect.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace QxTools {

GM_REGISTER(WobbleEffect, "QxTools.WobbleEffect") {
  t.Field("Mode", &WobbleEffect::Mode);
  t.Field("_maxWobble", &WobbleEffect::_maxWobble);
  t.Field("_wobbleSpeed", &WobbleEffect::_wobbleSpeed);
  t.Field("_recovery", &WobbleEffect::_recovery);
}

engine::Renderer* WobbleEffect::Renderer() {
  if (!m_renderer) m_renderer = GetComponent<engine::Renderer>();
  return m_renderer.get();
}

void WobbleEffect::Start() {
  // Seeding time and pose keeps the first Apply from reading the distance from the origin as
  // motion.
  _lastApplyAt = engine::Time::time();
  _lastPosistion = transform()->position();
  _lastRot = transform()->eulerAngles();
}

void WobbleEffect::Update() {
  if (Mode == EMode::EveryFrame) Apply();
}

void WobbleEffect::FixedUpdate() {
  if (Mode == EMode::PhysicsStep) Apply();
}

void WobbleEffect::Apply() {
  const float now = engine::Time::time();
  const float dt = now - _lastApplyAt;
  // The clamp stops a long gap from overshooting zero: with recovery 1, 0.02 s removes 2% of the
  // wobble and 2 s removes all of it.
  const float k = engine::Mathf::Clamp(dt * _recovery, 0.f, 1.f);
  _wobbleToAdd = _wobbleToAdd + (engine::Vector2(0.f) - _wobbleToAdd) * k;
  const float pulse = std::sin(_wobbleSpeed * PULSE * now);
  const engine::Vector2 amount = _wobbleToAdd * pulse;
  const engine::Vector2 delta = amount - _wobbleAmount;
  _wobbleAmount = amount;
  // Squared lengths are compared, which avoids a square root; smaller changes skip the material
  // write.
  if (engine::Vec::SqrMagnitude(delta) >= MIN_AMOUNT_DELTA * MIN_AMOUNT_DELTA) {
    if (engine::Renderer* r = Renderer())
      if (engine::Material* m = r->material()) {
        m->SetFloat(WOBBLEX, amount.x);
        m->SetFloat(WOBBLEZ, amount.y);
      }
  }
  const engine::Vector3 position = transform()->position();
  const engine::Vector3 euler = transform()->eulerAngles();
  // Last minus current, so the value points against the motion. The guard covers two calls at the
  // same time value.
  _velocity = dt > 0.f ? (_lastPosistion - position) / dt : engine::Vector3(0.f);
  // Degrees per update, deliberately not wrapped: a turn across 0/360 reads as a big jump.
  _angularVelocity = euler - _lastRot;
  const float m = _maxWobble * WOBBLE_FACTOR;
  // Input and limit share the factor m. With _maxWobble 1, m is 0.05: an input of 0.4 adds 0.02,
  // and one of 3 adds just 0.05. The limit holds per call, not for the running sum, and the
  // addition reaches the material on the next Apply.
  _wobbleToAdd.x += engine::Mathf::Clamp((_velocity.x + _angularVelocity.z * 0.2f) * m, -m, m);
  _wobbleToAdd.y += engine::Mathf::Clamp((_velocity.z + _angularVelocity.x * 0.2f) * m, -m, m);
  _lastPosistion = position;
  _lastRot = euler;
  _lastApplyAt = now;
}

}  // namespace QxTools
