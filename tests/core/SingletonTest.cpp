/*
 * Checks the policy that a singleton class carries as an attribute: whether it moves to the
 * persistent scene, what happens to a second instance, whether Instance() may create one, and how
 * much is destroyed. Each small class below stands for one combination, and the tests drive them
 * through AddComponent, Instance, Instantiate and Uninstantiate. Destruction takes effect at the
 * end of a frame, so a test has to call Step before it looks at what is gone. The registered
 * instance and the quit flag last as long as their engine.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "core/CoroutineService.h"
#include "engine/object/Transform.h"

namespace {

using CorvalleTools::Core::Singleton;
using CorvalleTools::Core::SingletonAttribute;
using Keep = SingletonAttribute::KeepAcrossLoadsMode;
using Multi = SingletonAttribute::MultipleInstanceMode;
using Auto = SingletonAttribute::AutoCreateMode;
using Kill = SingletonAttribute::DestroyMode;

// Default policy: Enable, Ignore, Enable, Component.
class PlainSingleton : public Singleton<PlainSingleton> {
  GM_OBJECT(PlainSingleton, Singleton<PlainSingleton>)
 public:
  // Shared by all tests in the process, so a test that reads it sets it to 0 first.
  static inline int uninstantiated = 0;
  void OnUninstantiate() override { ++uninstantiated; }
};
GM_REGISTER(PlainSingleton, "Tests.Core.PlainSingleton") {}

class IgnoreWhole : public Singleton<IgnoreWhole> {
  GM_OBJECT(IgnoreWhole, Singleton<IgnoreWhole>)
};
GM_REGISTER(IgnoreWhole, "Tests.Core.IgnoreWhole") {
  t.Attr(SingletonAttribute::kName, SingletonAttribute(Keep::Enable, Multi::Ignore, Auto::Enable, Kill::WholeObject).ToJson());
}

class ReplaceOnDemandOff : public Singleton<ReplaceOnDemandOff> {
  GM_OBJECT(ReplaceOnDemandOff, Singleton<ReplaceOnDemandOff>)
};
GM_REGISTER(ReplaceOnDemandOff, "Tests.Core.ReplaceOnDemandOff") {
  // Auto::Disable makes Instance() return null when nothing is found, where an Enable class would
  // create an object.
  t.Attr(SingletonAttribute::kName, SingletonAttribute(Keep::Enable, Multi::Replace, Auto::Disable, Kill::WholeObject).ToJson());
}

// Like the camera manager: stays in its scene.
class SceneBound : public Singleton<SceneBound> {
  GM_OBJECT(SceneBound, Singleton<SceneBound>)
};
GM_REGISTER(SceneBound, "Tests.Core.SceneBound") {
  t.Attr(SingletonAttribute::kName, SingletonAttribute(Keep::Disable, Multi::Replace, Auto::Disable, Kill::WholeObject).ToJson());
}

class OwnOrder : public Singleton<OwnOrder> {
  GM_OBJECT(OwnOrder, Singleton<OwnOrder>)
};
// An order given at registration wins over the -1000 that singletons otherwise get.
GM_REGISTER(OwnOrder, "Tests.Core.OwnOrder") { t.ExecutionOrder(-50); }

// A subclass does not inherit its base's policy.
class PlainChild : public IgnoreWhole {
  GM_OBJECT(PlainChild, IgnoreWhole)
};
// Registered without an attribute, so it gets the default policy, whose Kill::Component differs
// from the WholeObject of IgnoreWhole.
GM_REGISTER(PlainChild, "Tests.Core.PlainChild") {}

class SingletonTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  engine::SceneManager& scenes() { return eng.scenes(); }
};

TEST_F(SingletonTest, PolicyComesFromTheClassAttributeOrTheDefault) {
  struct Case {
    const engine::TypeInfo& type;
    SingletonAttribute expected;
  } cases[] = {
      {PlainSingleton::StaticType(), SingletonAttribute(Keep::Enable, Multi::Ignore, Auto::Enable, Kill::Component)},
      {IgnoreWhole::StaticType(), SingletonAttribute(Keep::Enable, Multi::Ignore, Auto::Enable, Kill::WholeObject)},
      {ReplaceOnDemandOff::StaticType(), SingletonAttribute(Keep::Enable, Multi::Replace, Auto::Disable, Kill::WholeObject)},
      {SceneBound::StaticType(), SingletonAttribute(Keep::Disable, Multi::Replace, Auto::Disable, Kill::WholeObject)},
      {PlainChild::StaticType(), SingletonAttribute()},
      {CoroutineService::StaticType(), SingletonAttribute(Keep::Enable, Multi::Ignore, Auto::Enable, Kill::WholeObject)},
  };
  // The class name is added to the message because one loop covers all the cases and the line
  // number alone would not tell which one failed.
  for (const Case& c : cases) EXPECT_EQ(SingletonAttribute::Of(c.type), c.expected) << c.type.fullName;
}

TEST_F(SingletonTest, SingletonsRunBeforeOrdinaryComponentsUnlessTheySayOtherwise) {
  EXPECT_EQ(PlainSingleton::StaticType().executionOrder, -1000);
  EXPECT_EQ(CoroutineService::StaticType().executionOrder, -1000);
  EXPECT_EQ(OwnOrder::StaticType().executionOrder, -50);
}

TEST_F(SingletonTest, SecondInstanceOfAnIgnoreClassIsDestroyedAsThePolicySays) {
  // Whole object for IgnoreWhole, only the component for the default policy.
  {
    auto* firstGo = engine::GameObject::Create("first");
    auto* first = firstGo->AddComponent<IgnoreWhole>();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // objects expected to go are therefore held by Ref.
    engine::Ref<engine::GameObject> secondGo = engine::GameObject::Create("second");
    secondGo->AddComponent<IgnoreWhole>();
    // The duplicate is still waiting for destruction until the frame ends, so checking secondGo
    // before this step would be too early.
    eng.Step(0.02);
    EXPECT_EQ(IgnoreWhole::Instance(), first);
    EXPECT_FALSE(secondGo) << "the whole second object goes";
  }
  {
    PlainSingleton::uninstantiated = 0;
    auto* first = engine::GameObject::Create("first")->AddComponent<PlainSingleton>();
    engine::Ref<engine::GameObject> secondGo = engine::GameObject::Create("second");
    engine::Ref<PlainSingleton> second = secondGo->AddComponent<PlainSingleton>();
    eng.Step(0.02);
    EXPECT_EQ(PlainSingleton::Instance(), first);
    ASSERT_TRUE(secondGo) << "only the component goes";
    EXPECT_FALSE(second);
    // OnUninstantiate belongs to the registered instance. The duplicate was turned away before it
    // was registered, so its destruction must not raise the count.
    EXPECT_EQ(PlainSingleton::uninstantiated, 0) << "the ignored one was never registered";
  }
}

TEST_F(SingletonTest, ReplaceClassRegistersTheNewcomerAndDestroysTheOld) {
  // With Replace the roles are swapped: here the first object is the one that goes, so it is the
  // one held by Ref.
  engine::Ref<engine::GameObject> oldGo = engine::GameObject::Create("old");
  oldGo->AddComponent<ReplaceOnDemandOff>();
  auto* newcomer = engine::GameObject::Create("new")->AddComponent<ReplaceOnDemandOff>();
  EXPECT_EQ(ReplaceOnDemandOff::Instance(), newcomer) << "not the old one, which is only waiting for the end of frame";
  eng.Step(0.02);
  EXPECT_FALSE(oldGo);
  EXPECT_EQ(ReplaceOnDemandOff::Instance(), newcomer);
}

TEST_F(SingletonTest, InstanceCreatesAPersistentObjectNamedWithTheFullClassName) {
  TempAssets files;
  files.Write("Scenes/Empty", R"({"type": "Scene", "objects": []})");
  eng.assets().SetRoot(files.root());
  // Counting objects before and after shows that the first Instance() call adds one object and the
  // second call adds none.
  const std::size_t before = eng.objectCount();
  CoroutineService* host = CoroutineService::Instance();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->gameObject()->name(), "CoroutineService");
  EXPECT_EQ(host->gameObject()->scene(), &scenes().persistentScene());
  EXPECT_EQ(eng.objectCount(), before + 1);
  EXPECT_EQ(CoroutineService::Instance(), host);
  EXPECT_EQ(eng.objectCount(), before + 1);

  // A Single load replaces the loaded scene, so the host survives because it sits in the
  // persistent scene.
  scenes().LoadScene("Scenes/Empty", engine::LoadSceneMode::Single);
  eng.Step(0.02);
  EXPECT_EQ(CoroutineService::Instance(), host);
}

TEST_F(SingletonTest, KeepModeDisableLeavesTheInstanceInItsScene) {
  auto* go = engine::GameObject::Create("camera");
  auto* s = go->AddComponent<SceneBound>();
  EXPECT_EQ(SceneBound::Instance(), s);
  // With Keep::Disable, registering as the instance does not move the object out of the scene it
  // was created in.
  EXPECT_EQ(go->scene(), &scenes().activeScene());
}

TEST_F(SingletonTest, ClassWithoutCreateOnDemandYieldsNoneAndCreatesNothing) {
  const std::size_t before = eng.objectCount();
  EXPECT_EQ(ReplaceOnDemandOff::Instance(), nullptr);
  EXPECT_EQ(SceneBound::Instance(), nullptr);
  EXPECT_EQ(eng.objectCount(), before);
}

TEST_F(SingletonTest, InstanceFindsAnActiveComponentInTheScene) {
  auto* inactive = engine::GameObject::Create("inactive");
  inactive->SetActive(false);
  inactive->AddComponent<ReplaceOnDemandOff>();
  // Creation on demand is off for this class, so null here means that the search passed over the
  // component on the inactive object. With an auto-creating class a new object would hide that.
  EXPECT_EQ(ReplaceOnDemandOff::Instance(), nullptr) << "inactive components are not found";
  inactive->SetActive(true);
  EXPECT_EQ(ReplaceOnDemandOff::Instance(), inactive->GetComponent<ReplaceOnDemandOff>());
}

TEST_F(SingletonTest, InstantiateForcesCreationOnTheGivenObject) {
  auto* go = engine::GameObject::Create("holder");
  // An explicit Instantiate creates the component even though the policy is Auto::Disable, which
  // stops creation through Instance().
  ReplaceOnDemandOff::Instantiate(nullptr, go);
  ASSERT_NE(ReplaceOnDemandOff::Instance(), nullptr);
  EXPECT_EQ(ReplaceOnDemandOff::Instance()->gameObject(), go);
  // The holder was created in the ordinary way and is moved by Keep::Enable when its component
  // becomes the instance.
  EXPECT_EQ(go->scene(), &scenes().persistentScene());
}

TEST_F(SingletonTest, UninstantiateDestroysTheComponentOrTheWholeObject) {
  struct Case {
    bool whole;
  } cases[] = {{false}, {true}};
  for (auto c : cases) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("holder");
    engine::Ref<PlainSingleton> s = go->AddComponent<PlainSingleton>();
    // The loop needs a clean start each round: the instance of the previous round has to be
    // unregistered, or the new one would be ignored as a duplicate.
    ASSERT_EQ(PlainSingleton::Instance(), s.get());
    PlainSingleton::uninstantiated = 0;
    PlainSingleton::Uninstantiate(c.whole);
    eng.Step(0.02);
    EXPECT_EQ(PlainSingleton::uninstantiated, 1);
    EXPECT_FALSE(s);
    // The flag overrides the default Kill::Component: with false the object outlives its
    // component, with true both go.
    EXPECT_EQ(static_cast<bool>(go), !c.whole);
    // RegisteredInstance() is used because Instance() would create a new object for this
    // auto-creating class.
    EXPECT_EQ(PlainSingleton::RegisteredInstance(), nullptr);
  }
}

TEST_F(SingletonTest, DuringAppQuitInstanceNeverCreates) {
  const std::size_t before = eng.objectCount();
  eng.Quit();
  // PlainSingleton had no instance when the engine quit, so the engine's own quit state has to
  // stop the creation here.
  EXPECT_EQ(PlainSingleton::Instance(), nullptr);
  EXPECT_EQ(eng.objectCount(), before);
}

TEST_F(SingletonTest, QuitFlagIsSetByTheInstanceAndKeepsItsClassFromCreating) {
  auto* host = CoroutineService::Instance();
  ASSERT_NE(host, nullptr);
  eng.Quit();
  EXPECT_TRUE(CoroutineService::applicationQuitting());
  EXPECT_EQ(CoroutineService::Instance(), host) << "a live instance is still returned";
  // With the host gone, an auto-creating class would normally make a new one. The null below shows
  // that quitting still prevents it.
  engine::Object::Destroy(host->gameObject());
  eng.Step(0.02);
  EXPECT_EQ(CoroutineService::Instance(), nullptr);
}

TEST_F(SingletonTest, StateDoesNotOutliveItsEngine) {
  {
    engine::Engine inner;
    // This call also creates the instance, which has to exist before Quit for the flag of its
    // class to be set.
    ASSERT_NE(PlainSingleton::Instance(), nullptr);
    inner.Quit();
    EXPECT_TRUE(PlainSingleton::applicationQuitting());
  }
  // The flag is kept per class and not in an engine object. Left set, it would stop PlainSingleton
  // from being created under the next engine.
  EXPECT_FALSE(PlainSingleton::applicationQuitting());
  EXPECT_EQ(PlainSingleton::RegisteredInstance(), nullptr);
}

}  // namespace
