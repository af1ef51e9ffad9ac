#pragma once
#include <optional>

#include "engine/object/GameObject.h"
#include "motion/Curve/CurvePoint.h"

namespace motiontest {

// A control point at `pos` (local to `parent`) with handle A at pos + a and, when given,
// handle B at pos + b. Build under an inactive root and activate it once wired.
inline Curve::CurvePoint* MakePoint(engine::Transform* parent, const char* name, engine::Vector3 pos, engine::Vector3 a,
                                    std::optional<engine::Vector3> b = std::nullopt) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* ha = engine::GameObject::Create("HandleA", go->transform());
  ha->transform()->SetLocalPosition(a);
  ha->AddComponent<Curve::CurveHandle>();
  if (b) {
    auto* hb = engine::GameObject::Create("HandleB", go->transform());
    hb->transform()->SetLocalPosition(*b);
    hb->AddComponent<Curve::CurveHandle>();
  }
  return go->AddComponent<Curve::CurvePoint>();
}

}  // namespace motiontest
