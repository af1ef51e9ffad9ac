/*
 * Runs a ragdoll rig from its kinematic pose through the fall to its removal. Start freezes the
 * bodies and records their local pose, ActivateRagdoll frees them and sets off the detachable
 * parts, and AddForce then throws the bodies about. Disappear runs a routine that waits, freezes
 * the bodies again, and shrinks and sinks the first one before OnEndDisappear is raised. OnDisable
 * writes the recorded pose back.
 */
#include "_Game/Ragdolls/RagdollControl.h"

#include "_Game/Ragdolls/RagdollObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/SerialMath.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(RagdollControl, "Gravelmarch.RagdollControl") {
  t.Field("_useGravity", &RagdollControl::_useGravity);
  t.Field("_rigidbodies", &RagdollControl::_rigidbodies);
  t.Field("_randomForce", &RagdollControl::_randomForce);
  t.Field("_randomJumpForce", &RagdollControl::_randomJumpForce);
  t.Field("_autoDisappear", &RagdollControl::_autoDisappear);
  t.Field("_disappearScaleCurve", &RagdollControl::_disappearScaleCurve);
  t.Field("_disappearShiftCurve", &RagdollControl::_disappearShiftCurve);
  t.Field("_ragdollObjects", &RagdollControl::_ragdollObjects);
}

void RagdollControl::TransformInfo::Save() {
  if (engine::Transform* t = Transform.get()) {
    localPosition = t->localPosition();
    localRotation = t->localRotation();
  }
}

void RagdollControl::TransformInfo::Reset() {
  if (engine::Transform* t = Transform.get()) {
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(localRotation);
  }
}

void RagdollControl::Start() {
  colliders_.clear();
  saved_.clear();
  for (const auto& ref : _rigidbodies) {
    engine::Rigidbody* rb = ref.get();
    // A missing body still gets a null collider and an empty pose entry, so saved_[i] keeps
    // matching _rigidbodies[i] in OnDisable.
    colliders_.emplace_back(rb ? rb->GetComponent<engine::Collider>() : nullptr);
    TransformInfo info;
    if (rb) {
      rb->SetIsKinematic(true);
      rb->SetUseGravity(_useGravity);
      info.Transform = rb->transform();
      // Save reads through Transform, so the reference has to be set first.
      info.Save();
    }
    saved_.push_back(info);
  }
}

// Parts that were swapped for debris have switched their own object off, so the next use turns
// them on again.
void RagdollControl::OnEnable() {
  for (const auto& part : _ragdollObjects)
    if (RagdollObject* p = part.get()) p->gameObject()->SetActive(true);
}

void RagdollControl::OnDisable() {
  transform()->SetLocalScale(engine::Vector3(1.f));
  // Before Start has run saved_ is empty, and no pose is written back.
  for (std::size_t i = 0; i < saved_.size() && i < _rigidbodies.size(); ++i) {
    saved_[i].Reset();
    if (engine::Rigidbody* rb = _rigidbodies[i].get()) {
      rb->SetVelocity(engine::Vector3(0.f));
      rb->SetAngularVelocity(engine::Vector3(0.f));
      rb->ResetInertiaTensor();
    }
  }
}

void RagdollControl::ActivateRagdoll() {
  for (const auto& ref : _rigidbodies)
    if (engine::Rigidbody* rb = ref.get()) rb->SetIsKinematic(false);
  for (const auto& ref : colliders_)
    if (engine::Collider* c = ref.get()) {
      c->SetEnabled(true);
      c->SetIsTrigger(false);
    }
  for (const auto& part : _ragdollObjects)
    if (RagdollObject* p = part.get()) p->Activate(kPartLifetime);
  // The wait of 3 s and the sinking of 5 s end after about 8 s, which matches kPartLifetime of the
  // loose parts.
  if (_autoDisappear) Disappear(DISAPPEAR_DELAY);
}

// Call it after ActivateRagdoll, because Start leaves the bodies kinematic and forces do not move
// those.
void RagdollControl::AddForce(float force, engine::Vector3 atPoint) {
  for (const auto& ref : _rigidbodies) {
    engine::Rigidbody* rb = ref.get();
    if (!rb) continue;
    const float f = engine::Random::Range(_randomForce.x, _randomForce.y);
    const float j = engine::Random::Range(_randomJumpForce.x, _randomJumpForce.y);
    // Both draws are made per body, so the pieces fly apart unevenly. A positive j lowers the
    // blast centre and so adds lift. With force 2 and f 0.5 the strength is 0.5 * 2 * 80 = 80.
    rb->AddExplosionForce(f * force * FORCE_MULTIPLIER, atPoint - engine::Vector3(0.f, j, 0.f), kExplosionRadius);
  }
}

void RagdollControl::Disappear(float delay) {
  if (disappearing_) return;
  disappearing_ = true;
  StartRoutine(Disappearing(delay));
}

engine::Routine RagdollControl::Disappearing(float delay) {
  co_await engine::WaitForSeconds(delay);
  // With no first body left there is nothing to sink, and the routine ends without raising
  // OnEndDisappear.
  if (_rigidbodies.empty() || !_rigidbodies[0]) co_return;
  engine::Ref<engine::Transform> root = _rigidbodies[0]->transform();
  const float start = engine::Time::time();
  const engine::Vector3 from = root->position(), scale = root->localScale();
  const engine::Vector3 to = from - engine::Vector3(0.f, DISAPPEAR_SHIFT_DOWN, 0.f);
  for (const auto& ref : _rigidbodies)
    if (engine::Rigidbody* rb = ref.get()) {
      // Physics must let go of the bodies, or it would fight the positions written below.
      rb->SetIsKinematic(true);
      rb->SetUseGravity(false);
    }
  for (float e = 0.f; e < DISAPPEAR_DURATION; e = engine::Time::time() - start) {
    engine::Transform* r = root.get();
    if (!r) co_return;
    const float k = e / DISAPPEAR_DURATION;
    r->SetLocalScale(engine::Vec::MoveTowards(scale, engine::Vector3(0.f),
                                              engine::Mathf::Clamp01(_disappearScaleCurve.Evaluate(k))));
    r->SetPosition(engine::Vec::MoveTowards(from, to, engine::Mathf::Clamp01(_disappearShiftCurve.Evaluate(k))));
    co_await engine::NextFrame{};
  }
  // The loop ends before k reaches 1, so the final scale and position are set outright before
  // listeners hear of the end.
  if (engine::Transform* r = root.get()) {
    r->SetLocalScale(engine::Vector3(0.f));
    r->SetPosition(to);
  }
  OnEndDisappear.Raise();
}

}  // namespace Gravelmarch
