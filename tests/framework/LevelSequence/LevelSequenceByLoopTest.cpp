/*
 * Checks the level sequence that plays its list once and then repeats the part from the reset
 * index on. MakeSequence builds a sequence of numbered levels, and the tests compare the level for
 * an index with the element expected from the list. They also cover negative indices, an empty
 * list, reset indices outside the list and listing levels by kind.
 */
#include "framework/LevelSequence/LevelSequenceByLoop.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "framework/LoaderManager/PrefabData.h"
#include "framework/LoaderManager/SceneData.h"

namespace {

using CorvalleFramework::LevelSequenceByLoop;
using CorvalleTools::LoaderManager::ContentData;
using CorvalleTools::LoaderManager::PrefabData;
using CorvalleTools::LoaderManager::SceneData;

class LevelSequenceByLoopTest : public ::testing::Test {
 protected:
  // Adds the new levels to the fixture's list as well, so a test can name the expected one by its
  // position.
  LevelSequenceByLoop* MakeSequence(int count, int resetIndex) {
    auto* seq = engine::Asset::Create<LevelSequenceByLoop>("Levels");
    for (int i = 0; i < count; ++i) {
      levels.push_back(engine::Asset::Create<SceneData>("L" + std::to_string(i)));
      seq->_levelsData.emplace_back(levels.back());
    }
    seq->_resetIndex = resetIndex;
    return seq;
  }
  engine::Engine eng;
  std::vector<ContentData*> levels;
};

TEST_F(LevelSequenceByLoopTest, AfterTheLastLevelTheLevelsFromTheResetIndexRepeat) {
  struct Case {
    int count, reset;
    std::vector<int> expected;  // element for indices 0, 1, 2, ...
  };
  // Past the end the element is reset + (index - count) mod (count - reset). With 5 levels and
  // reset 2, index 9 gives 2 + 4 mod 3 = 3. With reset on the last level, only that level repeats.
  const Case cases[] = {
      {5, 2, {0, 1, 2, 3, 4, 2, 3, 4, 2, 3}},
      {5, 0, {0, 1, 2, 3, 4, 0, 1, 2, 3, 4}},
      {3, 2, {0, 1, 2, 2, 2, 2}},
      {1, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // MakeSequence appends, so without this the expected positions would point at levels of an
    // earlier case.
    levels.clear();
    auto* seq = MakeSequence(c.count, c.reset);
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(seq->GetLevel(static_cast<int>(i)), levels[static_cast<std::size_t>(c.expected[i])])
          << c.count << " levels, reset " << c.reset << ", index " << i;
  }
}

// The reset index is 1 here, so getting level 0 shows that a negative number does not wrap into
// the repeating part.
TEST_F(LevelSequenceByLoopTest, ANegativeLevelNumberReadsAsTheFirstLevel) {
  auto* seq = MakeSequence(3, 1);
  EXPECT_EQ(seq->GetLevel(-1), levels[0]);
  EXPECT_EQ(seq->GetLevel(-100), levels[0]);
}

TEST_F(LevelSequenceByLoopTest, AnEmptyListLogsAnErrorAndGivesNothing) {
  auto* seq = MakeSequence(0, 0);
  engine::LogCapture cap;
  EXPECT_EQ(seq->GetLevel(0), nullptr);
  EXPECT_EQ(seq->GetLevel(7), nullptr);
  EXPECT_EQ(cap.Count(engine::LogType::Error), 2);
  // The message carries the asset's name, which tells which sequence has no levels.
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "Levels"));
}

TEST_F(LevelSequenceByLoopTest, AResetIndexOutsideTheListIsHeldInsideIt) {
  auto* seq = MakeSequence(3, 7);
  // 7 is held at 2, the last position, so only the last level repeats.
  EXPECT_EQ(seq->GetLevel(3), levels[2]);
  seq->_resetIndex = -4;
  // -4 is held at 0, so the whole list repeats: index 4 gives (4 - 3) mod 3 = 1. The change takes
  // effect on a sequence that has already answered, so the reset index is read anew.
  EXPECT_EQ(seq->GetLevel(4), levels[1]);
}

TEST_F(LevelSequenceByLoopTest, LevelsOfAKindAreListedInOrderWithoutEmptyEntries) {
  auto* seq = MakeSequence(2, 0);
  auto* prefab = engine::Asset::Create<PrefabData>("P");
  // Put between the two scenes, so the list is L0, P, L1 and then an empty entry; asking for
  // scenes has to skip P and keep the order.
  seq->_levelsData.insert(seq->_levelsData.begin() + 1, prefab);
  seq->_levelsData.emplace_back(nullptr);
  EXPECT_EQ(seq->GetLevelsData<SceneData>(), (std::vector<SceneData*>{static_cast<SceneData*>(levels[0]),
                                                                     static_cast<SceneData*>(levels[1])}));
  // Both scenes and the prefab count as content data; only the empty entry is left out.
  EXPECT_EQ(seq->GetLevelsData<ContentData>().size(), 3u);
  EXPECT_EQ(seq->GetLevelsData<PrefabData>(), std::vector<PrefabData*>{prefab});
}

}  // namespace
