/*
 * Checks that a registered SingletonAutoInitialize class has no instance until
 * BeforeFirstScene::Run, and then exactly one, on an object in the persistent scene. The hook
 * counter belongs to the whole process, so it has to be cleared before each test that reads it.
 * The instance and the has-run flag go with the engine, which is why a new engine runs the hooks
 * again.
 */
#include "core/SingletonAutoInitialize.h"

#include <gtest/gtest.h>

#include "core/BeforeFirstScene.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Find.h"

namespace {

using CorvalleTools::Core::BeforeFirstScene;
using CorvalleTools::Core::SingletonAutoInitialize;

class AutoService : public SingletonAutoInitialize<AutoService> {
  GM_OBJECT(AutoService, SingletonAutoInitialize<AutoService>)
};
GM_REGISTER(AutoService, "Tests.Core.Auto.AutoService") {}

int hookRuns = 0;
[[maybe_unused]] const bool hooked = BeforeFirstScene::Add("Tests.CountingHook", [] { ++hookRuns; });

class SingletonAutoInitializeTest : public ::testing::Test {
 protected:
  void SetUp() override { hookRuns = 0; }
  engine::Engine eng;
};

TEST_F(SingletonAutoInitializeTest, EachClassGetsExactlyOnePersistentObjectBeforeTheFirstScene) {
  EXPECT_EQ(AutoService::Instance(), nullptr) << "never created on demand";
  BeforeFirstScene::Run();
  // The second call on the same engine must do nothing: one object is found below and hookRuns
  // stays at 1, not 2.
  BeforeFirstScene::Run();
  auto all = engine::FindObjectsOfType<AutoService>(true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(AutoService::Instance(), all.front());
  EXPECT_EQ(all.front()->gameObject()->name(), "Tests.Core.Auto.AutoService");
  EXPECT_EQ(all.front()->gameObject()->scene(), &eng.scenes().persistentScene());
  EXPECT_EQ(hookRuns, 1);
}

TEST(SingletonAutoInitializeRuns, HooksRunAgainForTheNextEngine) {
  // There is no fixture here, so no SetUp clears the counter and no other engine is alive beside
  // those made in the loop.
  hookRuns = 0;
  for (int run = 0; run < 2; ++run) {
    engine::Engine eng;
    EXPECT_FALSE(BeforeFirstScene::HasRun());
    EXPECT_EQ(AutoService::Instance(), nullptr) << "nothing left from the previous run";
    BeforeFirstScene::Run();
    EXPECT_TRUE(BeforeFirstScene::HasRun());
    EXPECT_NE(AutoService::Instance(), nullptr);
  }
  EXPECT_EQ(hookRuns, 2);
}

TEST_F(SingletonAutoInitializeTest, AutoInitialisedClassesRunBeforeSingletons) {
  // Lower orders run first, so -1100 comes ahead of the -1000 that plain singletons get.
  EXPECT_EQ(AutoService::StaticType().executionOrder, -1100);
}

TEST_F(SingletonAutoInitializeTest, LaterComponentReplacesTheRegisteredOne) {
  auto* first = engine::GameObject::Create("a")->AddComponent<AutoService>();
  EXPECT_EQ(AutoService::Instance(), first);
  // No frame is stepped in between: the newcomer has to take over within AddComponent itself.
  auto* second = engine::GameObject::Create("b")->AddComponent<AutoService>();
  EXPECT_EQ(AutoService::Instance(), second);
}

TEST_F(SingletonAutoInitializeTest, TheSingletonHooksAreRegistered) {
  auto names = BeforeFirstScene::Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "SingletonAutoInitialize"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "SingletonSettingsAsset"), names.end());
}

}  // namespace
