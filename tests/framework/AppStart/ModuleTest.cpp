/*
 * Checks which modules are enabled for a build and how AppStarter instantiates, replaces and
 * removes them. A table covers the enabling rule by itself; the loading tests then pass inactive
 * template objects through a config and count the resulting copies by name among the scene roots.
 * Destruction takes effect with a later frame, so the tests step the engine before they look for
 * removed objects.
 */
#include "framework/AppStart/Module.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "framework/AppStart/AppStarter.h"

namespace {

using CorvalleFramework::AppStartConfig;
using CorvalleFramework::AppStarter;
using CorvalleFramework::Module;
using BT = Module::BuildType;

// A module must be included, and its activation must either equal 1 or contain the bit 4. So 20
// (16 + 4) passes, while 9 (8 + 1) fails: it has the bit 1 but is not equal to 1, and it lacks 4.
TEST(ModuleTest, OnlyExactlyAllOrASoftLaunchActivationIsEnabled) {
  struct Case {
    bool include;
    int activation;
    bool enabled;
  };
  const Case cases[] = {
      {true, 1, true},    // All
      {true, 4, true},    // SoftLaunch
      {true, 6, true},    // Development | SoftLaunch
      {true, 20, true},   // SoftLaunch | UA
      {true, 9, false},   // All | Launch: not exactly All
      {true, 8, false},   // Launch
      {true, 2, false},   // Development
      {true, 0, false},   // none
      {false, 1, false},  // not included
      {false, 4, false},
  };
  for (const Case& c : cases) {
    Module m;
    m._include = c.include;
    m._buildTypeActivation = static_cast<BT>(c.activation);
    EXPECT_EQ(m.ShouldBeEnabled(), c.enabled) << "include " << c.include << ", activation " << c.activation;
  }
}

class ModuleLoadingTest : public ::testing::Test {
 protected:
  // The template is a scene root itself, but copies get "(Clone)" added to their name, so counting
  // by that name leaves the template out.
  Module ModuleOf(const std::string& name, int activation, bool include = true) {
    engine::GameObject* tmpl = engine::GameObject::Create(name);
    tmpl->SetActive(false);
    Module m;
    m._include = include;
    m._prefab = tmpl;
    m._buildTypeActivation = static_cast<BT>(activation);
    return m;
  }
  // Looks at root objects only, and skips those whose destruction has been requested but not yet
  // carried out.
  static int Count(const std::string& name) {
    int n = 0;
    for (auto* s : engine::Engine::Get().scenes().loadedScenes())
      for (auto* go : s->GetRootGameObjects()) n += go->name() == name && !go->IsDestroyRequested();
    return n;
  }
  engine::Engine eng;
};

TEST_F(ModuleLoadingTest, TheModulesOfThisBuildAreInstantiatedAtTheSceneRoot) {
  auto* config = engine::Asset::Create<AppStartConfig>("Modules");
  // Tracker (1) and Debug (6 = 4 + 2) qualify; LaunchOnly fails on its activation and Off on its
  // include flag, which leaves two loaded modules.
  config->_modules = {ModuleOf("Tracker", 1), ModuleOf("LaunchOnly", 9), ModuleOf("Debug", 6),
                      ModuleOf("Off", 1, false)};
  AppStarter::LoadModules(config);
  EXPECT_EQ(Count("Tracker(Clone)"), 1);
  EXPECT_EQ(Count("Debug(Clone)"), 1);
  EXPECT_EQ(Count("LaunchOnly(Clone)"), 0);
  EXPECT_EQ(Count("Off(Clone)"), 0);
  ASSERT_NE(AppStarter::moduleLoader(), nullptr);
  EXPECT_EQ(AppStarter::moduleLoader()->LoadedModules().size(), 2u);
  for (auto& [index, object] : AppStarter::moduleLoader()->LoadedModules()) {
    EXPECT_EQ(object->transform()->parent(), nullptr);
    EXPECT_TRUE(object->activeSelf() == false) << "a copy keeps its template's own active state";
  }
}

TEST_F(ModuleLoadingTest, LoadingModulesAgainDestroysTheFirstSetFirst) {
  auto* config = engine::Asset::Create<AppStartConfig>("Modules");
  config->_modules = {ModuleOf("Tracker", 1)};
  AppStarter::LoadModules(config);
  // The loaded modules are keyed by index, so 0 is Tracker. The Ref can still be tested after the
  // object is destroyed.
  engine::Ref<engine::GameObject> first = AppStarter::moduleLoader()->LoadedModules().at(0);
  AppStarter::LoadModules(config);
  eng.Step(1.0 / 60.0);
  EXPECT_FALSE(first);
  EXPECT_EQ(Count("Tracker(Clone)"), 1);
  EXPECT_TRUE(AppStarter::UnloadModules());
  eng.Step(1.0 / 60.0);
  EXPECT_EQ(Count("Tracker(Clone)"), 0);
}

TEST(ModuleRunTest, WithoutModulesLoadedUnloadingReportsFalse) {
  engine::Engine eng;
  EXPECT_FALSE(AppStarter::UnloadModules());
}

}  // namespace
