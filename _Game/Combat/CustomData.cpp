/*
 * Sums and counts only the target references that still resolve, so a lost target never drags the
 * mean: x of 2, gone and 6 gives 4.
 */
#include "_Game/Combat/CustomData.h"

#include "engine/object/Transform.h"

namespace Gravelmarch {

engine::Vector3 CustomData::AveragePoint() const {
  engine::Vector3 sum{0.f};
  int count = 0;
  for (const engine::Ref<Targetable>& t : Targets)
    if (Targetable* target = t.get()) {
      sum += target->transform()->position();
      ++count;
    }
  return count > 0 ? sum / static_cast<float>(count) : sum;
}

}  // namespace Gravelmarch
