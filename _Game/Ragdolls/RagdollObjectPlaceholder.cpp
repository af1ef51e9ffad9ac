/*
 * Runs one use of a debris piece between leaving the pool and going back. Awake records the full
 * size once, OnEnable restores it, clears old motion, may push the piece and starts Life, and Life
 * shrinks the piece at the end and hands it back. OnDisable stops a countdown that is still
 * running.
 */
#include "_Game/Ragdolls/RagdollObjectPlaceholder.h"

#include "core/Pool.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/SerialMath.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(RagdollObjectPlaceholder, "Gravelmarch.RagdollObjectPlaceholder") {
  t.Field("_lifetime", &RagdollObjectPlaceholder::_lifetime);
  t.Field("_useScaleOut", &RagdollObjectPlaceholder::_useScaleOut);
  t.Field("_scaleOutCurve", &RagdollObjectPlaceholder::_scaleOutCurve);
  t.Field("_addForce", &RagdollObjectPlaceholder::_addForce);
  t.Field("_force", &RagdollObjectPlaceholder::_force);
  t.Field("_bonusForce", &RagdollObjectPlaceholder::_bonusForce);
}

void RagdollObjectPlaceholder::Awake() { scale_ = transform()->localScale(); }

void RagdollObjectPlaceholder::OnEnable() {
  // The last use ended with the piece shrunk, so its size has to be put back.
  if (_useScaleOut) transform()->SetLocalScale(scale_);
  if (engine::Rigidbody* rb = GetComponent<engine::Rigidbody>()) {
    rb->SetVelocity(engine::Vector3(0.f));
    rb->SetAngularVelocity(engine::Vector3(0.f));
    if (_addForce) {
      // Off the centre, so the push also spins the piece.
      const engine::Vector3 at =
          transform()->position() + (engine::Random::onUnitSphere() - _bonusForce) * _force * 0.1f;
      // With the default _force and _bonusForce, the point lies on a sphere of radius 0.1 centred
      // 0.1 below the piece.
      rb->AddForceAtPosition(engine::Random::onUnitSphere() * _force * FORCE_FACTOR, at,
                             engine::ForceMode::VelocityChange);
    }
  }
  if (life_) StopRoutine(life_);
  life_ = StartRoutine(Life());
}

void RagdollObjectPlaceholder::OnDisable() {
  // A countdown left from this use could otherwise return the piece to the pool in the middle of
  // its next one.
  if (life_) StopRoutine(life_);
  life_ = {};
}

engine::Routine RagdollObjectPlaceholder::Life() {
  // Shrinking counts towards the lifetime: 10 s is a wait of 9.5 s and 0.5 s of shrinking.
  co_await engine::WaitForSeconds(_useScaleOut ? _lifetime - SCALE_OUT_TIME : _lifetime);
  if (_useScaleOut) {
    const engine::Vector3 from = transform()->localScale();
    const float start = engine::Time::time();
    for (float e = 0.f; e < SCALE_OUT_TIME; e = engine::Time::time() - start) {
      // e * 2 spreads the 0.5 s over the curve's 0 to 1, so 0.25 s reads it at 0.5. The factor has
      // to change together with SCALE_OUT_TIME.
      transform()->SetLocalScale(engine::Vec::MoveTowards(from, engine::Vector3(0.f), _scaleOutCurve.Evaluate(e * 2.f)));
      co_await engine::WaitForFixedUpdate{};
    }
  }
  if (CorvalleTools::Core::Pool* pool = CorvalleTools::Core::Pool::Instance()) pool->Remove(*gameObject());
}

}  // namespace Gravelmarch
