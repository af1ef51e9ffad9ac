/*
 * Clears a body's motion on enable and then gives it two pushes in random directions, sized by the
 * two serialized factors.
 */
#include "_Game/Ragdolls/PhysicPlaceholder.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace Gravelmarch {

GM_REGISTER(PhysicPlaceholder, "Gravelmarch.PhysicPlaceholder") {
  t.Field("_forceFactor", &PhysicPlaceholder::_forceFactor);
  t.Field("_torqueFactor", &PhysicPlaceholder::_torqueFactor);
}

void PhysicPlaceholder::OnEnable() {
  engine::Rigidbody* rb = GetComponent<engine::Rigidbody>();
  if (!rb) return;
  // VelocityChange pushes add to the motion a body already has, so what is left from its last use
  // must go first.
  rb->SetVelocity(engine::Vector3(0.f));
  rb->SetAngularVelocity(engine::Vector3(0.f));
  // Both are straight pushes: the second one does not spin the body.
  rb->AddForce(engine::Random::onUnitSphere() * _forceFactor, engine::ForceMode::VelocityChange);
  rb->AddForce(engine::Random::onUnitSphere() * _torqueFactor, engine::ForceMode::VelocityChange);
}

}  // namespace Gravelmarch
