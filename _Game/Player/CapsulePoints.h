#pragma once
#include "_Game/Player/MoveReference.h"
#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"

namespace Gravelmarch {

// The centres of an upright capsule's end spheres in the world: p + centre +- up x (h / 2 - r).
// Without a capsule both are the object's position.
inline engine::Vector3 CapsuleEndCentre(const engine::Transform& t, const engine::CapsuleCollider* c, float side) {
  if (!c) return t.position();
  return t.position() + c->center() + engine::Vector3(0.f, side * (c->height() * 0.5f - c->radius()), 0.f);
}

// The scene's move reference, found once and cached in `cache`; null without one.
inline engine::Transform* CachedMoveReference(engine::Ref<engine::Transform>& cache) {
  if (!cache)
    if (MoveReference* r = MoveReference::Instance()) cache = r->transform();
  return cache.get();
}

}  // namespace Gravelmarch
