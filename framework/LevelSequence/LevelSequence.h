#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/LoaderManager/ContentData.h"

namespace CorvalleFramework {

// Maps the saved level number (from 0) to the content to load.
class LevelSequence : public engine::Asset {
  GM_OBJECT(LevelSequence, engine::Asset)
 public:
  using ContentData = CorvalleTools::LoaderManager::ContentData;

  // A negative index reads as 0; none when the sequence has nothing to give.
  virtual ContentData* GetLevel(int index) = 0;
  // Every level of kind `kind`, in order.
  virtual std::vector<ContentData*> GetLevelsData(const engine::TypeInfo& kind) const = 0;

  template <class T>
  std::vector<T*> GetLevelsData() const {
    std::vector<T*> out;
    for (ContentData* d : GetLevelsData(T::StaticType())) out.push_back(static_cast<T*>(d));
    return out;
  }
};

}  // namespace CorvalleFramework
