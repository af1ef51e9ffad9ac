/*
 * Checks how a target is chosen from a list and how a shooter's target is tracked. The selection
 * functions are given hand-made candidates, so no squad or fight is needed. The other tests switch
 * a Targeting component between candidates and watch three things that must stay in step: its
 * current target, the TargetedByCount of each candidate and the events raised.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameTestKit.h"

using namespace gmtest;

namespace {
// Builds one target per pair of aim count and health, in the given order, and links robot, health
// and target by hand.
struct Candidates {
  std::vector<Targetable*> list;
  explicit Candidates(const std::vector<std::pair<int, float>>& countsAndHealth) {
    for (const auto& [count, value] : countsAndHealth) {
      engine::GameObject* go = engine::GameObject::Create("T" + std::to_string(list.size()));
      auto* robot = go->AddComponent<Robot>();
      auto* health = go->AddComponent<Health>();
      auto* t = go->AddComponent<Targetable>();
      robot->Health = health;
      t->Robot = robot;
      health->Value = value;
      t->TargetedByCount = count;
      list.push_back(t);
    }
  }
  // Gives -1 for a pointer that is not in the list, null included, which is how a selection from
  // an empty list is recognised.
  int IndexOf(Targetable* t) const {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == t) return static_cast<int>(i);
    return -1;
  }
};
}  // namespace

TEST(Targeting, ShareTakesTheLeastAimedAtEarliestFirst) {
  engine::Engine eng;
  struct Case {
    std::vector<int> counts;
    int expected;
  };
  // The lowest count wins and the earliest breaks a tie: counts 1, 0, 0 give index 1, and 2, 2
  // give index 0.
  const std::vector<Case> cases = {{{1, 0, 0}, 1}, {{0, 0, 2}, 0}, {{2, 2}, 0}, {{3}, 0}, {{}, -1}};
  for (const Case& c : cases) {
    std::vector<std::pair<int, float>> spec;
    for (int n : c.counts) spec.push_back({n, 10.f});
    Candidates cands(spec);
    EXPECT_EQ(cands.IndexOf(Targeting::SelectTargetableShare(cands.list)), c.expected);
  }
}

TEST(Targeting, ForgivingTakesTheHealthiestTiesAtRandom) {
  engine::Engine eng;
  engine::Random::InitState(42);
  Candidates cands({{0, 40.f}, {0, 90.f}, {0, 90.f}});
  std::map<int, int> picks;
  // The two candidates with 90 health should get about 200 of the 400 picks each; a bound of 140
  // leaves room for chance but catches a fixed choice.
  for (int i = 0; i < 400; ++i) picks[cands.IndexOf(Targeting::SelectTargetableForgiving(cands.list))]++;
  EXPECT_EQ(picks[0], 0);
  EXPECT_GT(picks[1], 140);
  EXPECT_GT(picks[2], 140);
  Candidates dead({{0, 0.f}, {0, 0.f}});
  // Health of zero does not rule a candidate out: a list that is not empty still gives a target.
  EXPECT_NE(Targeting::SelectTargetableForgiving(dead.list), nullptr);
  EXPECT_EQ(Targeting::SelectTargetableRandom({}), nullptr);
}

TEST(Targeting, ForceTargetCountsAndEvents) {
  engine::Engine eng;
  Candidates cands({{0, 10.f}, {0, 10.f}});
  engine::GameObject* go = engine::GameObject::Create("Shooter");
  auto* targeting = go->AddComponent<Targeting>();
  int events = 0;
  targeting->NewTarget.Subscribe([&](Targetable*) { ++events; });
  targeting->ForceTarget(cands.list[0]);
  // Aiming at the current target again must neither count twice nor raise the event.
  targeting->ForceTarget(cands.list[0]);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(cands.list[0]->TargetedByCount, 1);
  targeting->ForceTarget(cands.list[1]);
  EXPECT_EQ(cands.list[0]->TargetedByCount, 0);
  EXPECT_EQ(cands.list[1]->TargetedByCount, 1);
  targeting->SetCanTarget(false);
  EXPECT_FALSE(targeting->HasTarget());
  EXPECT_EQ(cands.list[1]->TargetedByCount, 0);
  EXPECT_EQ(events, 2);  // leaving by switching targeting off raises nothing
  targeting->SetCanTarget(true);
  // Switching targeting back on does not restore the target it had before.
  EXPECT_FALSE(targeting->HasTarget());
  // With no fight the manager answers none: the target is cleared and announced.
  targeting->ForceTarget(cands.list[0]);
  EXPECT_FALSE(targeting->AcquireTarget());
  EXPECT_FALSE(targeting->HasTarget());
  // The two earlier events, one for the forced target and one for its clearing.
  EXPECT_EQ(events, 4);
}

TEST(Targeting, StatusChangeResetsTheCount) {
  engine::Engine eng;
  Candidates cands({{3, 10.f}});
  Targetable* t = cands.list[0];
  int statuses = 0;
  t->Status.Subscribe([&](bool) { ++statuses; });
  t->SetIsTargetable(true);
  // The target was already targetable, so setting the same value keeps the count and raises no
  // event; the one status event comes from the change to false.
  EXPECT_EQ(t->TargetedByCount, 3);
  t->SetIsTargetable(false);
  EXPECT_EQ(t->TargetedByCount, 0);
  EXPECT_EQ(statuses, 1);
}

TEST(Targeting, EarlierTargetDeathDoesNotAffectTheNewOne) {
  engine::Engine eng;
  Candidates cands({{0, 10.f}, {0, 10.f}});
  engine::GameObject* go = engine::GameObject::Create("Shooter");
  auto* targeting = go->AddComponent<Targeting>();
  targeting->ForceTarget(cands.list[0]);
  targeting->ForceTarget(cands.list[1]);
  // Raises the event directly, without a real death. A handler left on the first robot would now
  // clear the second target.
  cands.list[0]->Robot->Died.Raise(cands.list[0]->Robot.get());
  EXPECT_EQ(targeting->Target(), cands.list[1]);
}
