/*
 * Resolves a level number in layers: a loop by its minimum, a step by the position in that loop,
 * then a level from a seeded shuffle of the step. The shuffle depends only on the list and the
 * seed, so a number keeps its level between runs while the data is unchanged. Answers from loops
 * are cached by number.
 */
#include "framework/LevelSequence/LevelSequenceByLoopAndStep.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Debug.h"
#include "framework/LevelSequence/SubtractiveRandom.h"

namespace CorvalleFramework {

GM_REGISTER(LevelSequenceByLoopAndStep::Step, "CorvalleFramework.LevelSequenceByLoopAndStep.Step") {
  t.Field("m_levels", &LevelSequenceByLoopAndStep::Step::m_levels);
}

GM_REGISTER(LevelSequenceByLoopAndStep::Loop, "CorvalleFramework.LevelSequenceByLoopAndStep.Loop") {
  t.Field("m_levelMin", &LevelSequenceByLoopAndStep::Loop::m_levelMin);
  t.Field("m_steps", &LevelSequenceByLoopAndStep::Loop::m_steps);
}

GM_REGISTER(LevelSequenceByLoopAndStep, "CorvalleFramework.LevelSequenceByLoopAndStep") {
  t.Field("_defaultlevel", &LevelSequenceByLoopAndStep::_defaultlevel);
  t.Field("_seed", &LevelSequenceByLoopAndStep::_seed);
  t.Field("_loops", &LevelSequenceByLoopAndStep::_loops);
}

namespace {
// Seeds add up as the game's integers do: wrapping, never overflowing.
int WrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

// One draw serves every pick, reduced by the number of levels left, and the first level stays
// first. For A B C D and a draw of 7: A is taken, 7 % 3 = 1 takes C from B C D, 7 % 2 = 1 takes D
// from B D, and B is left, giving A C D B.
std::vector<engine::Ref<LevelSequence::ContentData>> LevelSequenceByLoopAndStep::ShuffleOrdered(
    const std::vector<engine::Ref<ContentData>>& list, int seed) {
  std::vector<engine::Ref<ContentData>> working = list, result;
  if (working.empty()) return result;
  const std::int32_t draw = SubtractiveRandom(seed).Next();
  std::size_t at = 0;
  for (;;) {
    result.push_back(working[at]);
    working.erase(working.begin() + static_cast<std::ptrdiff_t>(at));
    if (working.empty()) return result;
    at = static_cast<std::size_t>(draw) % working.size();
  }
}

LevelSequence::ContentData* LevelSequenceByLoopAndStep::Step::GetLevel(int index, int seed) const {
  const int c = LevelCount();
  if (c == 0) {
    engine::Debug::LogError("[Framework] A step of a level sequence has no level");
    return nullptr;
  }
  // Each block of c numbers has its own order. With 4 levels, index 9 uses seed + 2 and takes
  // place 1 of that order.
  auto order = ShuffleOrdered(m_levels, WrappingAdd(seed, index / c));
  return order[static_cast<std::size_t>(index % c)].get();
}

LevelSequence::ContentData* LevelSequenceByLoopAndStep::Loop::GetLevel(int index, int seed) const {
  const int s = NumberOfStep();
  if (s == 0) {
    engine::Debug::LogError("[Framework] A loop of a level sequence has no step");
    return nullptr;
  }
  // The index must not be below m_levelMin, or the remainder could be negative. The step receives
  // the full level number, not the position within the loop.
  return GetStep((index - m_levelMin) % s).GetLevel(index, seed);
}

// A null level is remembered too, so a later request for that number returns null without logging
// again.
LevelSequence::ContentData* LevelSequenceByLoopAndStep::Remember(int index, ContentData* level) {
  _cachedLevels.emplace(index, level);
  _cachedLevel = level;
  return level;
}

LevelSequence::ContentData* LevelSequenceByLoopAndStep::GetLevel(int index) {
  index = std::max(index, 0);
  if (auto it = _cachedLevels.find(index); it != _cachedLevels.end()) return it->second.get();
  // Searching from the back takes the last loop whose minimum is reached, so loops belong in
  // ascending order of minimum.
  for (auto loop = _loops.rbegin(); loop != _loops.rend(); ++loop)
    if (loop->LevelMin() <= index) return Remember(index, loop->GetLevel(index, _seed));
  // The default level is used only when there are no loops at all.
  if (_loops.empty()) return _defaultlevel.get();
  const Loop& first = _loops.front();
  const int s = first.NumberOfStep();
  if (s == 0) {
    engine::Debug::LogError("[Framework] A loop of a level sequence has no step");
    return nullptr;
  }
  // Raises a number below the first loop by whole rounds of steps until it reaches the minimum,
  // which keeps its remainder by s. With minimum 10, 3 steps and index 2, it adds (8 + 2) / 3 * 3
  // = 9 and gives 11, so step 1 is chosen.
  if (index < first.LevelMin()) index += (first.LevelMin() - index + s - 1) / s * s;
  return Remember(index, first.GetLevel(index, _seed));
}

// A level listed in several steps appears once for each listing; the default level is not
// included.
std::vector<LevelSequence::ContentData*> LevelSequenceByLoopAndStep::GetLevelsData(const engine::TypeInfo& kind) const {
  std::vector<ContentData*> out;
  for (const Loop& loop : _loops)
    for (const Step& step : loop.m_steps)
      for (const auto& level : step.m_levels)
        if (ContentData* d = level.get(); d && d->GetType().IsA(kind)) out.push_back(d);
  return out;
}

}  // namespace CorvalleFramework
