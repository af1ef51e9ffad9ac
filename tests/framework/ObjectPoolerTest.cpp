/*
 * Exercises a pooler that is driven through static calls and keyed by the prefab its copies are
 * made from. Copies go out through Instantiate and come back through Destroy, which switches them
 * off and keeps them for reuse, at once or after a delay. The idle and in-use counts, together
 * with the container's name, show where the copies are. Some tests step the engine, because
 * delayed returns and real destruction take effect only as frames pass.
 */
#include "framework/ObjectPooler.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::Core::ObjectPooler;

// Makes pools of its own when it wakes, as a copy of a pooled template may.
class PoolMaker : public engine::Behaviour {
  GM_OBJECT(PoolMaker, engine::Behaviour)
 public:
  // Adding sixteen pools while a copy is still being made can force a container to move its
  // entries, so a reference to the copy's own pool must not be relied on across that call.
  void Awake() override {
    for (int i = 0; i < 16; ++i) ObjectPooler::CreatePool(*engine::GameObject::Create("Other"));
  }
};
GM_REGISTER(PoolMaker, "Tests.Framework.PoolMaker") {}

class ObjectPoolerTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  engine::GameObject* prefab = engine::GameObject::Create("Bolt");
};

TEST_F(ObjectPoolerTest, PresizedPoolGrowsByOneAndNamesItsContainer) {
  ObjectPooler::SetPoolSize(*prefab, 3);
  EXPECT_EQ(ObjectPooler::IdleCount(*prefab), 3);
  EXPECT_EQ(ObjectPooler::Container(*prefab)->name(), "[3] Bolt");
  // The three idle copies serve the first three calls and the fourth has to be made, so the number
  // in the container's name goes from 3 to 4.
  for (int i = 0; i < 4; ++i) ObjectPooler::Instantiate(*prefab);
  EXPECT_EQ(ObjectPooler::InUseCount(*prefab), 4);
  EXPECT_EQ(ObjectPooler::Container(*prefab)->name(), "[4] Bolt");
  EXPECT_NE(ObjectPooler::Instance()->gameObject()->name().find("PoolParty"), std::string::npos);
}

TEST_F(ObjectPoolerTest, ReturnedCopiesAreReusedInReturnOrder) {
  auto* a = ObjectPooler::Instantiate(*prefab);
  auto* b = ObjectPooler::Instantiate(*prefab);
  // Since b goes back before a, b is also the first to be handed out again: the idle copies form a
  // queue, not a stack.
  ObjectPooler::Destroy(b);
  ObjectPooler::Destroy(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(ObjectPooler::IdleCount(*prefab), 2);
  EXPECT_EQ(ObjectPooler::Instantiate(*prefab), b);
  EXPECT_EQ(ObjectPooler::Instantiate(*prefab), a);
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(ObjectPoolerTest, DelayedReturnsReplaceEachOtherAndAnImmediateOneCancels) {
  auto* a = ObjectPooler::Instantiate(*prefab);
  ObjectPooler::Destroy(a, 1.f);
  // The second call replaces the first, so the return is due at 2 s: the copy is still active
  // after 1.5 s and switched off by 2.1 s.
  ObjectPooler::Destroy(a, 2.f);
  eng.RunFor(1.5, 0.1);
  EXPECT_TRUE(a->activeSelf());
  eng.RunFor(0.6, 0.1);
  EXPECT_FALSE(a->activeSelf());

  auto* b = ObjectPooler::Instantiate(*prefab);
  ObjectPooler::Destroy(b, 1.f);
  ObjectPooler::Destroy(b);
  // This is the same object as b, so a leftover 1 s return would switch it off during the 1.5 s
  // that follow.
  auto* again = ObjectPooler::Instantiate(*prefab);
  eng.RunFor(1.5, 0.1);
  EXPECT_TRUE(again->activeSelf());  // the cancelled delayed return did not run
}

TEST_F(ObjectPoolerTest, UnknownAndDestroyedObjects) {
  engine::LogCapture cap;
  ObjectPooler::Destroy(nullptr);
  EXPECT_TRUE(cap.Contains("The object you want to destroy is null"));
  auto* stray = engine::GameObject::Create("Stray");
  ObjectPooler::Destroy(stray);
  EXPECT_TRUE(cap.Contains("Stray prefab not found, destroying"));
  auto* a = ObjectPooler::Instantiate(*prefab);
  ObjectPooler::Destroy(a);
  // The idle copy is destroyed behind the pooler's back. The step lets that finish, and the next
  // Instantiate has to pass over the dead entry and still give a live copy.
  engine::Object::Destroy(a);
  eng.Step(0.01);
  auto* fresh = ObjectPooler::Instantiate(*prefab);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeSelf());
  ObjectPooler::CreatePool(*prefab);  // a second creation keeps the first pool
  EXPECT_EQ(ObjectPooler::InUseCount(*prefab), 1);
}

TEST_F(ObjectPoolerTest, AnIdleCopyGivenBackAgainIsLoggedAndDestroyed) {
  auto* a = ObjectPooler::Instantiate(*prefab);
  auto* b = ObjectPooler::Instantiate(*prefab);
  ObjectPooler::Destroy(a);
  ObjectPooler::Destroy(b);
  engine::LogCapture cap;
  // The Ref turns false once the object is really gone, which happens in the later step; until
  // then a->name() can still be read.
  engine::Ref<engine::GameObject> gone = a;
  ObjectPooler::Destroy(a);
  EXPECT_TRUE(cap.Contains(a->name() + " prefab not found, destroying"));
  EXPECT_EQ(ObjectPooler::Instantiate(*prefab), b) << "the destroyed copy is not handed out";
  eng.Step(0.01);
  EXPECT_FALSE(gone);
}

TEST_F(ObjectPoolerTest, CopiesThatCreatePoolsKeepTheirOwnPoolIntact) {
  prefab->AddComponent<PoolMaker>();
  ObjectPooler::SetPoolSize(*prefab, 3);
  EXPECT_EQ(ObjectPooler::IdleCount(*prefab), 3);
  EXPECT_EQ(ObjectPooler::Container(*prefab)->name(), "[3] Bolt");
  // Five requests against three idle copies make two new ones, and PoolMaker runs in those as
  // well.
  for (int i = 0; i < 5; ++i) ASSERT_NE(ObjectPooler::Instantiate(*prefab), nullptr);
  EXPECT_EQ(ObjectPooler::InUseCount(*prefab), 5);
  EXPECT_EQ(ObjectPooler::Container(*prefab)->name(), "[5] Bolt");
}

}  // namespace

namespace {

class Bolt : public engine::Behaviour {
  GM_OBJECT(Bolt, engine::Behaviour)
};
GM_REGISTER(Bolt, "Tests.Framework.PooledBolt") {}

TEST_F(ObjectPoolerTest, AComponentStandsForItsObject) {
  Bolt& source = *prefab->AddComponent<Bolt>();
  ObjectPooler::SetPoolSize(source, 2);
  EXPECT_EQ(ObjectPooler::IdleCount(*prefab), 2);

  Bolt* a = ObjectPooler::Instantiate(source);
  Bolt* b = ObjectPooler::Instantiate(source);
  // The pool was sized for two, so c is an extra copy. With a returned at once and b after 1 s, c
  // is the only one left in use, and ReleasePoolObjects brings the idle count to three.
  Bolt* c = ObjectPooler::Instantiate(source);
  ObjectPooler::Destroy(a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  ObjectPooler::Destroy(b, 1.f);
  eng.RunFor(1.2, 0.1);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_EQ(ObjectPooler::InUseCount(*prefab), 1);

  ObjectPooler::ReleasePoolObjects(source);
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_EQ(ObjectPooler::IdleCount(*prefab), 3);

  engine::LogCapture cap;
  // The cast gives the null a component type, which a bare nullptr would not have, so the call
  // takes the component form.
  ObjectPooler::Destroy(static_cast<Bolt*>(nullptr));
  ObjectPooler::Destroy(static_cast<Bolt*>(nullptr), 1.f);
  EXPECT_TRUE(cap.Contains("The object you want to destroy is null"));
}

}  // namespace
