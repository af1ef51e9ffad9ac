/*
 * Breaks a robot apart, shrinks it away and puts it back together for its next life. Record keeps
 * each part's parent and local pose; Play detaches the parts, throws them with an explosion and
 * starts LifeTiming. That routine waits, scales down, calls the owner back and then restores
 * everything.
 */
#include "_Game/Robots/RobotDestruction.h"

#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "motion/QxTools/CurveTool.h"

namespace Gravelmarch {

GM_REGISTER(RobotDestruction, "Gravelmarch.RobotDestruction") {
  t.Field("_lifeTime", &RobotDestruction::_lifeTime);
  t.Field("_transforms", &RobotDestruction::_transforms);
}

void RobotDestruction::Start() { Record(); }

void RobotDestruction::Record() {
  // A second recording could catch parts that are already scattered, so only the first counts.
  if (_recorded) return;
  _recorded = true;
  _scale = transform()->localScale();
  for (const engine::Ref<engine::Transform>& r : _transforms)
    if (engine::Transform* t = r.get())
      _datas.push_back(Data{t, t->parent(), t->localPosition(), t->localRotation(), t->localScale()});
}

void RobotDestruction::Play(std::function<void()> onEnd) {
  Record();
  // The blast centre is shifted at random, so the parts fly differently each time.
  const engine::Vector3 point =
      transform()->position() + engine::Random::onUnitSphere() * engine::Random::Range(0.f, MAX_POINT_DELTA);
  for (const Data& d : _datas) {
    engine::Transform* part = d.Transform.get();
    if (!part) continue;
    part->SetParent(nullptr, true);
    // Added for this one flight; Restore destroys it, and the next Play adds a new one.
    engine::Rigidbody* body = part->gameObject()->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(true);
    body->SetIsKinematic(false);
    body->AddExplosionForce(FORCE, point, RADIUS, UPWARDS, engine::ForceMode::VelocityChange);
  }
  StopRoutine(_player);
  _player = StartRoutine(LifeTiming(std::move(onEnd)));
}

// The callback is taken by value, so the routine keeps it alive through the wait.
engine::Routine RobotDestruction::LifeTiming(std::function<void()> onEnd) {
  co_await engine::WaitForSeconds(_lifeTime);
  const engine::AnimationCurve curve = QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::EaseOut);
  float elapsed = 0.f;
  while (elapsed < SCALE_DOWN) {
    const float t = curve.Evaluate(elapsed);
    if (UsePhysics()) {
      // Each part shrinks from its own scale: at t = 0.25 it has 0.75 of it left.
      for (const Data& d : _datas)
        if (engine::Transform* part = d.Transform.get()) part->SetLocalScale(d.Scale * (1.f - t));
    } else {
      transform()->SetLocalScale(engine::Vector3(1.f) * (1.f - t));
    }
    co_await engine::WaitForFixedUpdate{};
    elapsed += engine::Time::fixedDeltaTime();
  }
  // Cleared before the callback, so that a new Play started from inside it would not lose its
  // handle.
  _player = {};
  // The callback returns the robot to the pool; this step still runs to its end there.
  if (onEnd) onEnd();
  Restore();
}

void RobotDestruction::Restore() {
  if (!UsePhysics()) {
    transform()->SetLocalScale(_scale);
    return;
  }
  for (const Data& d : _datas) {
    engine::Transform* part = d.Transform.get();
    if (!part) continue;
    if (engine::Rigidbody* body = part->gameObject()->GetComponent<engine::Rigidbody>())
      engine::Object::DestroyImmediate(body);
    // Back under its own parent, which need not be this component's object.
    part->SetParent(d.Parent ? d.Parent.get() : transform(), false);
    // The local pose is written after the parent is set, since it is relative to that parent.
    part->SetLocalPosition(d.Position);
    part->SetLocalRotation(d.Rotation);
    part->SetLocalScale(d.Scale);
  }
}

}  // namespace Gravelmarch
