#pragma once
#include <map>
#include <vector>

#include "framework/LevelSequence/LevelSequence.h"

namespace CorvalleFramework {

// Loops made of steps; each step deals its levels in an order shuffled by the seed, and
// the order changes every time the step's levels have all been dealt.
class LevelSequenceByLoopAndStep : public LevelSequence {
  GM_OBJECT(LevelSequenceByLoopAndStep, LevelSequence)
 public:
  class Step {
    GM_RECORD(Step, engine::NoBase)
   public:
    std::vector<engine::Ref<ContentData>> m_levels;

    int LevelCount() const { return static_cast<int>(m_levels.size()); }
    ContentData* GetLevel(int index) const { return m_levels.at(static_cast<std::size_t>(index)).get(); }
    // The level at `index` of the order dealt for `seed`; none for a step without levels.
    ContentData* GetLevel(int index, int seed) const;
  };

  class Loop {
    GM_RECORD(Loop, engine::NoBase)
   public:
    int m_levelMin = 0;
    std::vector<Step> m_steps;

    int LevelMin() const { return m_levelMin; }
    int NumberOfStep() const { return static_cast<int>(m_steps.size()); }
    const Step& GetStep(int index) const { return m_steps.at(static_cast<std::size_t>(index)); }
    // `index` is at least LevelMin; none for a loop without steps.
    ContentData* GetLevel(int index, int seed) const;
  };

  engine::Ref<ContentData> _defaultlevel;
  int _seed = 0;
  std::vector<Loop> _loops;

  using LevelSequence::GetLevelsData;
  ContentData* GetLevel(int index) override;
  std::vector<ContentData*> GetLevelsData(const engine::TypeInfo& kind) const override;

  // The first element stays first; each further pick is the same seeded draw modulo the
  // number of elements left.
  static std::vector<engine::Ref<ContentData>> ShuffleOrdered(const std::vector<engine::Ref<ContentData>>& list,
                                                               int seed);

  const std::map<int, engine::Ref<ContentData>>& cachedLevels() const { return _cachedLevels; }

 private:
  ContentData* Remember(int index, ContentData* level);

  std::map<int, engine::Ref<ContentData>> _cachedLevels;
  engine::Ref<ContentData> _cachedLevel;
};

}  // namespace CorvalleFramework
