/*
 * Draws random names from an asset's list, either one or several from different positions.
 */
#include "framework/NamesData.h"

#include "engine/math/Random.h"

namespace CorvalleFramework {

GM_REGISTER(NamesData, "CorvalleFramework.NamesData") { t.Field("_names", &NamesData::_names); }

std::string NamesData::PickName() const {
  if (_names.empty()) return {};
  return _names[engine::Random::Range(0, static_cast<int>(_names.size()))];
}

std::vector<std::string> NamesData::PickNames(int count) const {
  // Drawn entries are erased from this copy, so _names stays whole and no position comes up twice;
  // a name listed twice still can.
  std::vector<std::string> pool = _names, out;
  for (int i = 0; i < count && !pool.empty(); ++i) {
    int k = engine::Random::Range(0, static_cast<int>(pool.size()));
    out.push_back(pool[k]);
    pool.erase(pool.begin() + k);
  }
  return out;
}

}  // namespace CorvalleFramework
