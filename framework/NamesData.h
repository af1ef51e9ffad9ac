#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace CorvalleFramework {

// An editor-made list of names to pick from.
class NamesData : public engine::Asset {
  GM_OBJECT(NamesData, engine::Asset)
 public:
  std::vector<std::string> _names;

  const std::vector<std::string>& AllNames() const { return _names; }
  // Empty when there is no name.
  std::string PickName() const;
  // `count` entries at different positions; all of them, shuffled, when fewer are held.
  std::vector<std::string> PickNames(int count) const;
};

}  // namespace CorvalleFramework
