#pragma once
#include "framework/LevelSequence/LevelSequence.h"

namespace CorvalleFramework {

// A plain list of levels; after the last one it repeats the levels from the reset index on.
class LevelSequenceByLoop : public LevelSequence {
  GM_OBJECT(LevelSequenceByLoop, LevelSequence)
 public:
  std::vector<engine::Ref<ContentData>> _levelsData;
  int _resetIndex = 0;

  int NbLevels() const { return static_cast<int>(_levelsData.size()); }
  int MaxIndex() const { return NbLevels() - 1; }

  // An empty list logs an error and gives none.
  using LevelSequence::GetLevelsData;
  ContentData* GetLevel(int index) override;
  std::vector<ContentData*> GetLevelsData(const engine::TypeInfo& kind) const override;
};

}  // namespace CorvalleFramework
