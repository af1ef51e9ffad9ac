/*
 * Measures a velocity and shows it as a two-point line starting at this object. Either FixedUpdate
 * or Update takes the measurement, as _onPhysicsStep decides, and stores it in _lastVelocity,
 * which Update draws while showing. Transform mode works from the difference between calls, so it
 * relies on the stored positions that Start sets first.
 */
#include "devtools/Capture/VectorVisualizer.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Vector {

GM_REGISTER(VectorVisualizer, "CorvalleTools.Vector.VectorVisualizer") {
  t.Field("_mode", &VectorVisualizer::_mode);
  t.Field("_space", &VectorVisualizer::_space);
  t.Field("_transform", &VectorVisualizer::_transform);
  t.Field("_rigidbody", &VectorVisualizer::_rigidbody);
  t.Field("_lineRenderer", &VectorVisualizer::_lineRenderer);
  t.Field("_multiplyFactor", &VectorVisualizer::_multiplyFactor);
  t.Field("_toggleViewKeycode", &VectorVisualizer::_toggleViewKeycode);
  t.Field("IsShowing", &VectorVisualizer::IsShowing);
  t.Field("_onPhysicsStep", &VectorVisualizer::_onPhysicsStep);
}

void VectorVisualizer::Start() {
  if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
  if (!_transform) _transform = transform();
  // Seeded so that the first measurement starts from the object's real place instead of jumping
  // from the origin.
  _lastLocalPosition = _transform->localPosition();
  _lastWorldPosition = _transform->position();
  Show(IsShowing);
}

void VectorVisualizer::Show(bool on) {
  if (engine::LineRenderer* line = _lineRenderer.get()) line->SetEnabled(on);
}

engine::Vector3 VectorVisualizer::Measure(float step) {
  engine::Transform* t = _transform.get();
  switch (_mode) {
    case Mode::Hide:
      if (IsShowing) Show(false);
      return engine::Vector3(0.f);
    case Mode::Transform: {
      // A zero step would divide by zero, so the previous velocity stands and the stored positions
      // stay untouched.
      if (!t || step <= 0.f) return _lastVelocity;
      engine::Vector3 v;
      if (_space == Space::Local) {
        v = (t->localPosition() - _lastLocalPosition) / step;
      } else {
        // Moving from x 2 to x 2.1 in a step of 0.02 s gives 5 units per second.
        v = (t->position() - _lastWorldPosition) / step;
      }
      // Both are stored whichever space is in use, so changing _space while running causes no
      // false spike.
      _lastLocalPosition = t->localPosition();
      _lastWorldPosition = t->position();
      return v;
    }
    case Mode::PhysicsBody: {
      engine::Rigidbody* body = _rigidbody.get();
      return body ? body->velocity() : engine::Vector3(0.f);
    }
  }
  return engine::Vector3(0.f);
}

void VectorVisualizer::FixedUpdate() {
  if (_onPhysicsStep) _lastVelocity = Measure(engine::Time::fixedDeltaTime());
}

void VectorVisualizer::Update() {
  if (engine::Input::GetKeyDown(_toggleViewKeycode)) {
    IsShowing = !IsShowing;
    Show(IsShowing);
  }
  // Runs even while the line is hidden, so the velocity is current as soon as it is shown.
  if (!_onPhysicsStep) _lastVelocity = Measure(engine::Time::deltaTime());
  engine::LineRenderer* line = _lineRenderer.get();
  engine::Transform* t = _transform.get();
  if (!IsShowing || !line || !t) return;
  const engine::Vector3 from = transform()->position();
  line->SetPositions({from, from + _lastVelocity * _multiplyFactor});
}

}  // namespace CorvalleTools::Vector
