#include "core/CollisionX.h"

#include "engine/math/Vec.h"
#include "engine/physics/Collision.h"

namespace CorvalleTools::Core {

engine::Vector3 CollisionX::GetAverageNormal(const engine::Collision& collision) {
  engine::Vector3 sum(0.f);
  for (const auto& c : collision.contacts) sum += c.normal;
  // Normalising the sum gives the same direction as normalising the mean, and a zero sum stays zero.
  return engine::Vec::SafeNormalize(sum);
}

engine::Vector3 CollisionX::GetAverageCenter(const engine::Collision& collision) {
  if (collision.contacts.empty()) return engine::Vector3(0.f);
  engine::Vector3 sum(0.f);
  for (const auto& c : collision.contacts) sum += c.point;
  return sum / static_cast<float>(collision.contacts.size());
}

}  // namespace CorvalleTools::Core
