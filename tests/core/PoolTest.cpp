/*
 * Exercises Pool, which hands out named instances of a template, takes them back into a queue and
 * reuses them oldest first. Create makes or reuses an instance, Remove and RemoveIn queue it in
 * the pool data's Destroyed list, and PrewarmPool fills that list ahead of use. The tests read
 * names, active flags and Destroyed to see which path ran. Since the running number is part of a
 * name and Remove can find the pool by that name, naming and returning have to agree.
 */
#include "core/Pool.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::Core::Pool;

// Counts the lives of an instance.
class LifeCounter : public engine::Behaviour {
  GM_OBJECT(LifeCounter, engine::Behaviour)
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};
GM_REGISTER(LifeCounter, "Tests.Core.LifeCounter") { t.Field("enables", &LifeCounter::enables); }

class PoolTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  Pool* pool = engine::GameObject::Create("Pool")->AddComponent<Pool>();

  // A plain scene object used as a template; kept inactive so it does not run itself.
  engine::GameObject& Template(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    // Deactivated before LifeCounter is added, so the template's own count stays 0 and an
    // instance's count holds only its own lives.
    go->SetActive(false);
    go->AddComponent<LifeCounter>();
    return *go;
  }
  static std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
    std::vector<std::string> out;
    for (auto* o : objects) out.push_back(o->name());
    return out;
  }
};

TEST_F(PoolTest, InstancesAreNamedWithTheTemplateNameAndARunningNumber) {
  auto& spark = Template("Spark");
  std::vector<engine::GameObject*> made;
  for (int i = 0; i < 3; ++i) made.push_back(pool->Create(spark));
  EXPECT_EQ(Names(made), (std::vector<std::string>{"Spark |0", "Spark |1", "Spark |2"}));
  for (auto* m : made) {
    EXPECT_TRUE(m->activeSelf());
    EXPECT_EQ(m->transform()->parent()->gameObject()->name(), "Pool Spark");
    EXPECT_EQ(m->transform()->parent()->parent(), pool->transform());
  }
  EXPECT_TRUE(pool->Remove(*made[1])) << "Spark |1 leads back to Spark";
  EXPECT_FALSE(made[1]->activeSelf());
}

TEST_F(PoolTest, GetPrefabNameCutsBeforeTheBarAndDropsOneCharacter) {
  // The text is cut at the first bar and one more character, normally the space, is dropped: in
  // "Spark |3" the bar is at index 6, so 5 characters stay. With no bar the whole length counts as
  // the cut, so "Spark" gives "Spar"; a bar at index 0 or 1 leaves nothing.
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {{"Spark |3", "Spark"}, {"Spark", "Spar"}, {"A b |2 |3", "A b"}, {"", ""}, {"|1", ""}, {"X|1", ""}};
  for (auto c : cases) EXPECT_EQ(Pool::GetPrefabName(c.name), c.expected) << c.name;
}

TEST_F(PoolTest, ObjectWithoutABarInItsNameIsNotFound) {
  auto& spark = Template("Spark");
  auto* instance = pool->Create(spark);
  // The name now reduces to "Spar", which matches no pool; passing the template avoids the name
  // lookup.
  instance->SetName("Spark");
  EXPECT_FALSE(pool->Remove(*instance));
  EXPECT_TRUE(instance->activeSelf());
  EXPECT_TRUE(pool->Remove(*instance, spark)) << "still given back with its template";
}

TEST_F(PoolTest, TemplateWithABarInItsNameIsFoundByTheNameItsInstancesCarry) {
  auto& odd = Template("A|b");
  auto* instance = pool->Create(odd);
  // A bar in the template name becomes a space, so the first bar in an instance name is still the
  // one before the number.
  EXPECT_EQ(instance->name(), "A b |0");
  EXPECT_EQ(pool->GetPoolData(odd)->Name, "A b");
  EXPECT_TRUE(pool->Remove(*instance));
  // One instance exists and is queued, so a count of 2 adds just one, behind it. The next Create
  // takes the older one and the second gets the prewarmed one.
  pool->PrewarmPool(odd, 2);
  engine::GameObject* prewarmed = pool->GetPoolData(odd)->Destroyed.back().get();
  EXPECT_EQ(prewarmed->name(), "A b |1");
  pool->Create(odd);
  auto* second = pool->Create(odd);
  EXPECT_EQ(second, prewarmed);
  EXPECT_TRUE(pool->Remove(*second));
}

TEST_F(PoolTest, RemoveWithoutAPoolReturnsFalse) {
  auto& spark = Template("Spark");
  auto& other = Template("Other");
  auto* instance = pool->Create(spark);
  EXPECT_FALSE(pool->Remove(*instance, other));
  EXPECT_TRUE(instance->activeSelf());
}

TEST_F(PoolTest, AGivenBackInstanceIsHandedOutAgainActiveWithoutInstantiating) {
  auto& spark = Template("Spark");
  auto* first = pool->Create(spark);
  ASSERT_TRUE(pool->Remove(*first));
  const std::size_t objects = eng.objectCount();
  auto* again = pool->Create(spark);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  // One enable for the first life and one for the reuse.
  EXPECT_EQ(again->GetComponent<LifeCounter>()->enables, 2);
  EXPECT_EQ(eng.objectCount(), objects);
  EXPECT_EQ(pool->Create(spark)->name(), "Spark |1");
}

TEST_F(PoolTest, GivenBackInstancesAreReusedOldestFirst) {
  auto& spark = Template("Spark");
  auto* a = pool->Create(spark);
  auto* b = pool->Create(spark);
  pool->Remove(*b);
  pool->Remove(*a);
  EXPECT_EQ(pool->Create(spark), b);
  EXPECT_EQ(pool->Create(spark), a);
}

TEST_F(PoolTest, ASecondReturnIsRefusedAndQueuesNothing) {
  auto& spark = Template("Spark");
  auto* a = pool->Create(spark);
  EXPECT_TRUE(pool->Remove(*a));
  EXPECT_FALSE(pool->Remove(*a));
  EXPECT_FALSE(pool->Remove(*a, spark));
  EXPECT_EQ(pool->GetPoolData(spark)->Destroyed.size(), 1u);
  EXPECT_EQ(pool->Create(spark), a);
  // Had the refused returns been queued, this Create would give a once more.
  EXPECT_NE(pool->Create(spark), a) << "one object is never handed to two users";
}

TEST_F(PoolTest, PrewarmFillsUpToTheCount) {
  struct Case {
    int first, second;
    std::vector<std::string> names;
  } cases[] = {
      {3, 5, {"Spark |0", "Spark |1", "Spark |2", "Spark |3", "Spark |4"}},
      {3, 3, {"Spark |0", "Spark |1", "Spark |2"}},
      {3, 1, {"Spark |0", "Spark |1", "Spark |2"}},
      {0, 2, {"Spark |0", "Spark |1"}},
  };
  // The count is a target for the total, not an amount to add: 3 then 5 makes two more, while 3
  // then 1 leaves three.
  for (const Case& c : cases) {
    auto& spark = Template("Spark");  // a new template: a new pool
    pool->PrewarmPool(spark, c.first);
    pool->PrewarmPool(spark, c.second);
    const Pool::PoolData* data = pool->GetPoolData(spark);
    ASSERT_NE(data, nullptr);
    std::vector<std::string> names;
    for (auto& r : data->Destroyed) {
      names.push_back(r->name());
      EXPECT_FALSE(r->activeSelf());
    }
    EXPECT_EQ(names, c.names) << c.first << " then " << c.second;
  }
}

TEST_F(PoolTest, PrewarmCountsInstancesInUse) {
  auto& spark = Template("Spark");
  pool->Create(spark);
  pool->Create(spark);
  // Two are in use, so one is made, with number 2, and the next number is 3.
  pool->PrewarmPool(spark, 3);
  EXPECT_EQ(pool->GetPoolData(spark)->NextIndex(), 3);
  EXPECT_EQ(pool->GetPoolData(spark)->Destroyed.front()->name(), "Spark |2");
}

TEST_F(PoolTest, PrewarmListIsAppliedWhenThePoolStarts) {
  auto& spark = Template("Spark");
  auto* go = engine::GameObject::Create("Pool");
  // Kept inactive while the list is filled; activation alone builds nothing, the first step does.
  go->SetActive(false);
  Pool* p = go->AddComponent<Pool>();
  p->_prewarmPoolDatas.push_back({&spark, 4});
  go->SetActive(true);
  EXPECT_FALSE(p->PoolExists(spark));
  eng.Step(0.02);
  ASSERT_TRUE(p->PoolExists(spark));
  EXPECT_EQ(p->GetPoolData(spark)->Destroyed.size(), 4u);
}

TEST_F(PoolTest, PlacingVariantsForNewAndReusedInstances) {
  auto& spark = Template("Spark");
  spark.transform()->SetPosition({1, 2, 3});
  auto* parent = engine::GameObject::Create("Parent")->transform();
  parent->SetPosition({10, 0, 0});
  const engine::Vector3 where(5, 6, 7);
  const engine::Quaternion turn = glm::angleAxis(glm::radians(90.f), engine::Vector3(0, 1, 0));

  // The first pass makes both instances; the second gets the same two back in the same order,
  // since a is returned before b.
  for (bool reused : {false, true}) {
    auto* a = pool->Create(spark, where, turn);
    EXPECT_NEAR(glm::distance(a->transform()->position(), where), 0.f, 1e-5f) << reused;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(a->transform()->rotation(), turn)), 1.f, 1e-5f) << reused;
    auto* b = pool->Create(spark, parent);
    EXPECT_EQ(b->transform()->parent(), parent) << reused;
    if (reused) {
      EXPECT_NEAR(glm::length(b->transform()->localPosition()), 0.f, 1e-5f);
    }
    pool->Remove(*a);
    pool->Remove(*b);
  }
  // A reused instance that is not placed stays where it was.
  auto* c = pool->Create(spark);
  auto* d = pool->Create(spark);
  // The queue held a at its own place and b under parent, so exactly one of the two has that
  // parent.
  EXPECT_TRUE((c->transform()->parent() == parent) != (d->transform()->parent() == parent));
}

TEST_F(PoolTest, RemoveInGivesTheInstanceBackAfterScaledSeconds) {
  auto& spark = Template("Spark");
  auto* a = pool->Create(spark);
  pool->RemoveIn(*a, 0.25f);
  eng.StepFrames(4, 0.05);
  EXPECT_TRUE(a->activeSelf());
  eng.Step(0.05);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool->GetPoolData(spark)->Destroyed.size(), 1u);
}

TEST_F(PoolTest, PendingRemoveInIsCancelledWhenTheInstanceComesBackEarlier) {
  // Given back by hand, then handed out for a new life that the old timer must not end.
  auto& spark = Template("Spark");
  auto* a = pool->Create(spark);
  pool->RemoveIn(*a, 0.25f);
  ASSERT_TRUE(pool->Remove(*a));
  ASSERT_EQ(pool->Create(spark), a);
  // Ten steps are 0.5 s, well past the 0.25 s of the old timer.
  eng.StepFrames(10, 0.05);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(pool->GetPoolData(spark)->Destroyed.empty());
}

TEST_F(PoolTest, TwoPendingRemovesGiveTheInstanceBackOnce) {
  auto& spark = Template("Spark");
  auto* a = pool->Create(spark);
  pool->RemoveIn(*a, 0.1f);
  pool->RemoveIn(*a, 0.3f);
  // After 0.15 s the first timer has fired and the second, due at 0.3 s, is still ahead.
  eng.StepFrames(3, 0.05);
  ASSERT_FALSE(a->activeSelf());
  ASSERT_EQ(pool->Create(spark), a);
  eng.StepFrames(10, 0.05);
  EXPECT_TRUE(a->activeSelf()) << "the later timer belonged to the previous life";
}

TEST_F(PoolTest, InstanceReadsNoneOnceThePoolObjectIsGone) {
  EXPECT_EQ(Pool::Instance(), pool);
  EXPECT_TRUE(Pool::Exists());
  engine::Object::Destroy(pool->gameObject());
  eng.Step(0.02);
  EXPECT_EQ(Pool::Instance(), nullptr);
  EXPECT_FALSE(Pool::Exists());
}

TEST_F(PoolTest, InstanceDestroyedWhileQueuedIsSkipped) {
  auto& spark = Template("Spark");
  auto* a = pool->Create(spark);
  auto* b = pool->Create(spark);
  pool->Remove(*a);
  pool->Remove(*b);
  engine::Object::Destroy(a);
  eng.Step(0.02);
  // a is the older entry in the queue but no longer exists, so Create passes over it.
  EXPECT_EQ(pool->Create(spark), b);
}

// Dropping queued instances destroyed elsewhere must not reuse the running number of an
// instance still alive.
TEST_F(PoolTest, NamesStayUniqueAfterQueuedInstancesAreDestroyedElsewhere) {
  // Numbers taken from a count of living instances would clash: with {2, 1} only "Spark |1" lives,
  // so a count of 1 would give that name again. With {4, 1} the living hold 1 to 3 and a count of
  // 3 repeats the last.
  struct Case {
    int made, destroyedQueued;
  } cases[] = {{2, 1}, {3, 2}, {4, 1}};
  for (const Case& c : cases) {
    auto& spark = Template("Spark");
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < c.made; ++i) made.push_back(pool->Create(spark));
    for (int i = 0; i < c.destroyedQueued; ++i) {
      pool->Remove(*made[i]);
      engine::Object::Destroy(made[i]);
    }
    eng.Step(0.02);
    std::vector<std::string> names;
    for (int i = c.destroyedQueued; i < c.made; ++i) names.push_back(made[i]->name());
    for (int i = 0; i < c.made; ++i) names.push_back(pool->Create(spark)->name());
    // Sorting puts equal names side by side, which is what adjacent_find looks for.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << c.made << "/" << c.destroyedQueued;
  }
}

}  // namespace
