/*
 * Animates a robot's body and parts from a displaced pose to their recorded rest pose. Record
 * stores that pose once, and Play and SetOriginalScale both call it first, so they work even
 * before Awake. Playing then moves the pieces, turns the body and grows the scale over the same
 * clock, and ends by writing the recorded pose exactly.
 */
#include "_Game/Robots/RobotApparition.h"

#include "_Game/Tools/GamePool.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"
#include "motion/QxTools/CurveTool.h"

namespace Gravelmarch {

GM_REGISTER(RobotApparition, "Gravelmarch.RobotApparition") {
  t.Field("_body", &RobotApparition::_body);
  t.Field("_parts", &RobotApparition::_parts);
  t.Field("Fx", &RobotApparition::Fx);
  t.Field("_bodyUpDistance", &RobotApparition::_bodyUpDistance);
  t.Field("_partsDistance", &RobotApparition::_partsDistance);
}

void RobotApparition::Awake() { Record(); }

// Once per object: every later life reuses the pose of the first.
void RobotApparition::Record() {
  if (_recorded) return;
  _recorded = true;
  _scale = transform()->localScale();
  if (engine::Transform* body = _body.get()) {
    _bodyPosition = body->localPosition();
    _bodyRotation = body->localRotation();
  }
  // A missing part still gets an entry, so that _partPositions keeps the same indices as _parts.
  _partPositions.clear();
  for (const engine::Ref<engine::Transform>& p : _parts)
    _partPositions.push_back(p ? p->localPosition() : engine::Vector3(0.f));
}

// With the object at height 2 and _bodyUpDistance 1, the effect appears at height 3.
engine::Vector3 RobotApparition::FxPosition() const {
  return transform()->position() + engine::Vec::Up() * _bodyUpDistance;
}

void RobotApparition::SetOriginalScale() {
  Record();
  transform()->SetLocalScale(_scale);
}

void RobotApparition::Play() {
  Record();
  // Two runs at once would write to the same transforms, so the old one is stopped first.
  StopRoutine(_player);
  _player = StartRoutine(Playing());
}

engine::Routine RobotApparition::Playing() {
  engine::Transform* self = transform();
  engine::Transform* body = _body.get();
  const engine::Vector3 up = engine::Vec::Up();
  engine::Vector3 bodyStart = _bodyPosition + up * _bodyUpDistance;
  engine::Quaternion bodyStartRotation = _bodyRotation;
  if (body) bodyStartRotation = engine::Quat::AngleAxis(180.f, body->up()) * _bodyRotation;
  std::vector<engine::Vector3> partStarts;
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    engine::Transform* part = _parts[i].get();
    if (!part) {
      // A placeholder that keeps partStarts in step with _parts; the loop below skips the missing
      // part itself.
      partStarts.push_back(engine::Vector3(0.f));
      continue;
    }
    const engine::Vector3 out =
        body ? engine::Vec::SafeNormalize(part->position() - body->position()) : engine::Vector3(0.f);
    const engine::Vector3 start = part->localPosition() + out * _partsDistance + up * _bodyUpDistance;
    part->SetLocalPosition(start);
    partStarts.push_back(start);
  }
  if (body) {
    body->SetLocalPosition(bodyStart);
    body->SetLocalRotation(bodyStartRotation);
    if (engine::GameObject* fx = Fx.get())
      if (CorvalleTools::Core::Pool* pool = GamePool::Get())
        pool->Create(*fx, body->position() + engine::Vec::Down() * _bodyUpDistance * 0.5f, body->rotation());
  }
  // Comes after the directions and the effect position are read: at zero scale the children's
  // world positions would fall together and give no direction.
  self->SetLocalScale(engine::Vector3(0.f));
  const engine::AnimationCurve curve = QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::EaseOut);
  float elapsed = 0.f;
  while (elapsed < DURATION) {
    // Elapsed seconds go straight into the curve, which works because DURATION is 1. Another
    // duration would need elapsed / DURATION here.
    const float a = curve.Evaluate(elapsed);
    if (body) {
      body->SetLocalPosition(bodyStart + (_bodyPosition - bodyStart) * a);
      body->SetLocalRotation(engine::Quat::SlerpUnclamped(bodyStartRotation, _bodyRotation, a));
    }
    for (std::size_t i = 0; i < _parts.size() && i < _partPositions.size(); ++i)
      if (engine::Transform* part = _parts[i].get())
        part->SetLocalPosition(partStarts[i] + (_partPositions[i] - partStarts[i]) * a);
    if (elapsed < SCALE_IN_DURATION) {
      // The factor 4 fits the whole curve into SCALE_IN_DURATION: at 0.125 seconds it is read at
      // 0.5. Change the two together.
      self->SetLocalScale(_scale * engine::Mathf::Clamp01(curve.Evaluate(elapsed * 4.f)));
    } else if (self->localScale() != _scale) {
      // Runs once after the scale-in, since the comparison then finds the scale already set.
      self->SetLocalScale(_scale);
    }
    co_await engine::WaitForFixedUpdate{};
    elapsed += engine::Time::fixedDeltaTime();
  }
  // The last step stops short of the curve's end, so the rest pose is written outright.
  if (body) {
    body->SetLocalPosition(_bodyPosition);
    body->SetLocalRotation(_bodyRotation);
  }
  for (std::size_t i = 0; i < _parts.size() && i < _partPositions.size(); ++i)
    if (engine::Transform* part = _parts[i].get()) part->SetLocalPosition(_partPositions[i]);
  self->SetLocalScale(_scale);
  _player = {};
}

}  // namespace Gravelmarch
