/*
 * Checks the level sequence made of loops and steps, together with the seeded random generator
 * behind its shuffles. GetLevel brings the index into range, picks the last loop that has started
 * and one of its steps, and lets the step deal a level from a shuffled order. Since the shuffle
 * depends only on the seed and the round, the same index gives the same level in every run. The
 * tests build small sequences by hand and also cover the cache, the default level and data without
 * steps or levels.
 */
#include "framework/LevelSequence/LevelSequenceByLoopAndStep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "framework/LevelSequence/SubtractiveRandom.h"
#include "framework/LoaderManager/SceneData.h"

namespace {

using CorvalleFramework::LevelSequenceByLoopAndStep;
using CorvalleFramework::SubtractiveRandom;
using CorvalleTools::LoaderManager::ContentData;
using CorvalleTools::LoaderManager::SceneData;
using Loop = LevelSequenceByLoopAndStep::Loop;
using Step = LevelSequenceByLoopAndStep::Step;

class LevelSequenceByLoopAndStepTest : public ::testing::Test {
 protected:
  ContentData* Level(const std::string& name) { return engine::Asset::Create<SceneData>(name); }
  // Wraps the raw pointers in the Refs that a step stores; the order given is the order before
  // shuffling.
  Step StepOf(std::vector<ContentData*> levels) {
    Step s;
    for (auto* l : levels) s.m_levels.emplace_back(l);
    return s;
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<ContentData>>& list) {
    std::vector<std::string> out;
    for (auto& r : list) out.push_back(r->name());
    return out;
  }
  engine::Engine eng;
};

TEST(SubtractiveRandomTest, FirstValuesMatchTheReferenceGenerator) {
  const std::pair<int, int> cases[] = {{0, 1559595546}, {1, 534011718}, {42, 1434747710}};
  for (auto [seed, first] : cases) EXPECT_EQ(SubtractiveRandom(seed).Next(), first) << seed;
  // The seed's sign is dropped, so -42 and 42 start the same sequence.
  EXPECT_EQ(SubtractiveRandom(-42).Next(), SubtractiveRandom(42).Next()) << "the seed's magnitude counts";
}

// Seeds whose magnitude passes the generator's constant leave the int range inside the
// generator; it wraps like the reference rather than overflowing.
TEST(SubtractiveRandomTest, SequencesMatchTheReferenceAcrossTheIntRange) {
  struct Case {
    std::int32_t seed;
    std::array<std::int32_t, 5> values;
  };
  // The first value alone would not be enough: seeds 0 and the int maximum agree on two draws and
  // differ only in the third. The int minimum has no positive counterpart in 32 bits, and its row
  // shows that it gives the same values as the maximum.
  const Case cases[] = {
      {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
      {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
      {161803398, {1639093931, 386245568, 1693263304, 12808401, 104424774}},
      {161803399, {613510103, 1016357251, 1046844936, 471173604, 1073983017}},
      {-161803399, {613510103, 1016357251, 1046844936, 471173604, 1073983017}},
      {std::numeric_limits<std::int32_t>::max(), {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
      {std::numeric_limits<std::int32_t>::min() + 1, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
      {std::numeric_limits<std::int32_t>::min(), {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
  };
  for (const Case& c : cases) {
    // One generator serves the whole row, because each draw depends on the state left by the one
    // before.
    SubtractiveRandom random(c.seed);
    for (std::int32_t expected : c.values) EXPECT_EQ(random.Next(), expected) << c.seed;
  }
}

// The first level stays in front. A single random number then picks the rest, taken modulo the
// count of levels still left, so the picks come from one draw rather than from a new one each
// time.
TEST_F(LevelSequenceByLoopAndStepTest, ShuffleKeepsTheFirstAndPicksWithOneDraw) {
  std::vector<engine::Ref<ContentData>> list;
  for (const char* n : {"a", "b", "c", "d"}) list.emplace_back(Level(n));
  // Seed 0 draws 1559595546: mod 3 = 0, then mod 2 = 0, then mod 1 = 0.
  EXPECT_EQ(Names(LevelSequenceByLoopAndStep::ShuffleOrdered(list, 0)), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Seed 1 draws 534011718: mod 3 = 0, mod 2 = 0.
  EXPECT_EQ(Names(LevelSequenceByLoopAndStep::ShuffleOrdered(list, 1)), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Seed 42 draws 1434747710: mod 3 = 2 ("d"), mod 2 = 0 ("b"), then "c".
  EXPECT_EQ(Names(LevelSequenceByLoopAndStep::ShuffleOrdered(list, 42)), (std::vector<std::string>{"a", "d", "b", "c"}));
  // An empty list has no first level to keep and must come back empty.
  EXPECT_TRUE(LevelSequenceByLoopAndStep::ShuffleOrdered({}, 3).empty());
}

// A step with three levels uses a new order every three indices, shuffled with the seed plus the
// round. For example, index 7 is round 2, place 1: the second level of the order for seed 44.
TEST_F(LevelSequenceByLoopAndStepTest, AStepDealsEachLevelOnceEveryCountIndices) {
  Step step = StepOf({Level("a"), Level("b"), Level("c")});
  for (int round = 0; round < 4; ++round) {
    std::vector<std::string> dealt;
    for (int i = 0; i < 3; ++i) dealt.push_back(step.GetLevel(round * 3 + i, 42)->name());
    auto order = Names(LevelSequenceByLoopAndStep::ShuffleOrdered(step.m_levels, 42 + round));
    EXPECT_EQ(dealt, order) << "round " << round;
    // Sorting removes the order and shows that a round holds each level exactly once.
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<std::string>{"a", "b", "c"}));
  }
  // With one level every index starts a new round, and each round can only give that level.
  Step single = StepOf({Level("only")});
  for (int i : {0, 1, 5, 99}) EXPECT_EQ(single.GetLevel(i, 7)->name(), "only");
}

// The loop starts at 3 and has two steps, so an index below 3 is raised by 2 until it is in range:
// 0 goes to 2 and then 4, 1 goes to 3. This keeps the alternation of the steps intact; clamping to
// 3 would give "odd" for both.
TEST_F(LevelSequenceByLoopAndStepTest, AnIndexBelowTheFirstLoopIsRaisedByWholeLoops) {
  auto* seq = engine::Asset::Create<LevelSequenceByLoopAndStep>("Steps");
  ContentData* even = Level("even");
  ContentData* odd = Level("odd");
  Loop loop;
  loop.m_levelMin = 3;
  loop.m_steps = {StepOf({odd}), StepOf({even})};  // index 3 -> step 0, index 4 -> step 1
  seq->_loops = {loop};
  EXPECT_EQ(seq->GetLevel(0), even) << "0 is raised to 4";
  // The cache is keyed by the raised index, so 0 and 4 share one entry.
  EXPECT_TRUE(seq->cachedLevels().count(4));
  EXPECT_FALSE(seq->cachedLevels().count(0));
  EXPECT_EQ(seq->GetLevel(1), odd) << "1 is raised to 3";
  EXPECT_EQ(seq->GetLevel(3), odd);
  // 6 lies 3 past the start of the loop, and 3 mod 2 = 1 selects the second step.
  EXPECT_EQ(seq->GetLevel(6), even);
  EXPECT_EQ(seq->GetLevel(-2), even) << "a negative index reads as 0";
}

// Index 1 lies before the second loop's start at 2 and belongs to the first loop; from 2 on the
// second loop answers.
TEST_F(LevelSequenceByLoopAndStepTest, TheLastLoopStartedAnswersAndTheAnswerIsCached) {
  auto* seq = engine::Asset::Create<LevelSequenceByLoopAndStep>("Steps");
  ContentData* intro = Level("intro");
  ContentData* a = Level("a");
  ContentData* b = Level("b");
  Loop first, second;
  first.m_levelMin = 0;
  first.m_steps = {StepOf({intro})};
  second.m_levelMin = 2;
  second.m_steps = {StepOf({a, b})};
  seq->_loops = {first, second};
  seq->_seed = 5;
  EXPECT_EQ(seq->GetLevel(1), intro);
  ContentData* at2 = seq->GetLevel(2);
  // Which of the two comes first depends on the shuffle, so the test accepts either and only
  // remembers it.
  EXPECT_TRUE(at2 == a || at2 == b);
  // Changing the step afterwards shows the answer is not dealt again.
  seq->_loops[1].m_steps[0].m_levels = {engine::Ref<ContentData>(Level("other"))};
  // The step now holds only "other", so getting the earlier level again proves that the cache
  // answered.
  EXPECT_EQ(seq->GetLevel(2), at2);
}

TEST_F(LevelSequenceByLoopAndStepTest, WithoutLoopsTheDefaultLevelIsGiven) {
  auto* seq = engine::Asset::Create<LevelSequenceByLoopAndStep>("Steps");
  ContentData* fallback = Level("default");
  seq->_defaultlevel = fallback;
  EXPECT_EQ(seq->GetLevel(0), fallback);
  EXPECT_EQ(seq->GetLevel(12), fallback);
  // The default level is not cached, so it can't hide loops that are added later.
  EXPECT_TRUE(seq->cachedLevels().empty());
  EXPECT_TRUE(seq->GetLevelsData<SceneData>().empty()) << "the default level is not listed";
}

TEST_F(LevelSequenceByLoopAndStepTest, BrokenDataLogsAnErrorInsteadOfLoopingForEver) {
  auto* seq = engine::Asset::Create<LevelSequenceByLoopAndStep>("Steps");
  Loop empty;
  // The loop starts at 4 but has no steps, so raising index 0 by whole loops would add 0 each time
  // and never get there.
  empty.m_levelMin = 4;
  seq->_loops = {empty};
  engine::LogCapture cap;
  EXPECT_EQ(seq->GetLevel(0), nullptr);
  // 5 is already past the loop's start, so this call checks the missing steps without any raising.
  EXPECT_EQ(seq->GetLevel(5), nullptr);
  // Now there is a step, but it has no levels to deal.
  seq->_loops[0].m_steps = {Step{}};
  EXPECT_EQ(seq->GetLevel(6), nullptr);
  // Three failing calls, three errors: a failure is not cached, and each one is reported.
  EXPECT_EQ(cap.Count(engine::LogType::Error), 3);
}

// The list follows the data, loop by loop and step by step, without shuffling or removing repeats,
// so a and b each appear twice.
TEST_F(LevelSequenceByLoopAndStepTest, LevelsDataListsEveryStepInOrderWithRepeats) {
  auto* seq = engine::Asset::Create<LevelSequenceByLoopAndStep>("Steps");
  ContentData* a = Level("a");
  ContentData* b = Level("b");
  Loop l1, l2;
  l1.m_steps = {StepOf({a, b})};
  l2.m_levelMin = 2;
  l2.m_steps = {StepOf({b}), StepOf({a})};
  seq->_loops = {l1, l2};
  auto all = seq->GetLevelsData<ContentData>();
  EXPECT_EQ(all, (std::vector<ContentData*>{a, b, b, a}));
}

}  // namespace
