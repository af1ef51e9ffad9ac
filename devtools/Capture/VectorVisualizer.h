#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class LineRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace CorvalleTools::Vector {

// Draws an object's velocity as a line from it (toggled by a key), measured from its
// transform or its physics body.
class VectorVisualizer : public engine::Behaviour {
  GM_OBJECT(VectorVisualizer, engine::Behaviour)
 public:
  enum class Mode { Hide = 0, Transform = 1, PhysicsBody = 2 };
  enum class Space { Local = 0, World = 1 };

  Mode _mode = Mode::Transform;
  Space _space = Space::World;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::LineRenderer> _lineRenderer;
  float _multiplyFactor = 1.f;
  engine::KeyCode _toggleViewKeycode = engine::KeyCode::V;
  bool IsShowing = false;
  bool _onPhysicsStep = true;

  engine::Vector3 lastVelocity() const { return _lastVelocity; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Vector3 Measure(float step);
  void Show(bool on);
  engine::Vector3 _lastLocalPosition{0.f};
  engine::Vector3 _lastWorldPosition{0.f};
  engine::Vector3 _lastVelocity{0.f};
};

}  // namespace CorvalleTools::Vector
