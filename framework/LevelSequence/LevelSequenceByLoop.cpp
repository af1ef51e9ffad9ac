/*
 * Serves levels in list order and, past the end, cycles through the part that starts at the reset
 * index. No position is kept: the result depends only on the index and the registered fields.
 */
#include "framework/LevelSequence/LevelSequenceByLoop.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace CorvalleFramework {

GM_REGISTER(LevelSequenceByLoop, "CorvalleFramework.LevelSequenceByLoop") {
  t.Field("_levelsData", &LevelSequenceByLoop::_levelsData);
  t.Field("_resetIndex", &LevelSequenceByLoop::_resetIndex);
}

LevelSequence::ContentData* LevelSequenceByLoop::GetLevel(int index) {
  const int n = NbLevels();
  if (n == 0) {
    engine::Debug::LogError(engine::Format("[Framework] Level sequence {0} has no level to load", name()));
    return nullptr;
  }
  index = std::max(index, 0);
  if (index < n) return _levelsData[static_cast<std::size_t>(index)].get();
  // A reset index outside the list would loop over nothing; it is held inside it.
  const int r = std::clamp(_resetIndex, 0, n - 1);
  // With 5 levels and reset index 2, index 5 gives entry 2, 7 gives 4 and 8 gives 2 again. Since r
  // is at most n - 1, the divisor is at least 1.
  return _levelsData[static_cast<std::size_t>(r + (index - n) % (n - r))].get();
}

std::vector<LevelSequence::ContentData*> LevelSequenceByLoop::GetLevelsData(const engine::TypeInfo& kind) const {
  std::vector<ContentData*> out;
  for (const auto& level : _levelsData)
    if (ContentData* d = level.get(); d && d->GetType().IsA(kind)) out.push_back(d);
  return out;
}

}  // namespace CorvalleFramework
