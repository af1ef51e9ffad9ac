/*
 * Exercises application start-up by adding the components to game objects and stepping the engine,
 * then reading the log, the static state and the objects that remain. Settings have to be
 * initialized before a starter runs, since its frame rate and sleep mode come from them. The
 * starter loads the services and starts the handler chain, at once or after a splash that applies
 * to the platform. The event system check and the loading screen are tested directly, without a
 * starter.
 */
#include "framework/AppStart/AppStarter.h"

#include <gtest/gtest.h>

#include "core/BeforeFirstScene.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Find.h"
#include "engine/services/Application.h"
#include "engine/services/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/AnalyticsService.h"
#include "framework/AppStart/EventSystemChecker.h"
#include "framework/AppStart/FrameworkSettings.h"
#include "engine/ui/RectTransform.h"
#include "framework/AppStart/SceneLoadingScreen.h"
#include "framework/AppStart/SplashScreen.h"
#include "framework/FrameworkSequence.h"

namespace {

using namespace CorvalleFramework;

class AppStarterTest : public ::testing::Test {
 protected:
  // Initialize makes this asset the one behind the static getters: the first test changes its
  // fields and reads the new values back through FrameworkSettings. Tests that add an AppStarter
  // call this first.
  FrameworkSettings* Settings() {
    auto* s = engine::Asset::Create<FrameworkSettings>("Settings");
    s->Initialize();
    return s;
  }
  // The chain's first handler logs "App start" the moment the chain starts.
  bool ChainStarted() const { return cap.Contains(engine::LogType::Log, "App start"); }
  TempDataDir data;
  engine::Engine eng;
  // Declared after the engine, so it is created later and destroyed earlier, and it covers the
  // messages of the whole test body.
  engine::LogCapture cap;
};

TEST_F(AppStarterTest, TheFrameRateAndSleepModeComeFromTheSettings) {
  struct Case {
    FrameworkSettings::TargetFramerate rate;
    FrameworkSettings::ScreenSleepTimeout sleep;
    int fps, timeout;
  };
  const Case cases[] = {
      {FrameworkSettings::TargetFramerate::Fps60, FrameworkSettings::ScreenSleepTimeout::NeverSleep, 60,
       engine::SleepTimeout::NeverSleep},
      {FrameworkSettings::TargetFramerate::Fps30, FrameworkSettings::ScreenSleepTimeout::SystemSettings, 30,
       engine::SleepTimeout::SystemSetting},
  };
  FrameworkSettings* s = Settings();
  EXPECT_EQ(s->targetFramerate, FrameworkSettings::TargetFramerate::Fps60) << "the default";
  // Both cases share one engine, so the second pass also shows that a later starter applies
  // changed settings: the rate has to go from 60 to 30.
  for (const Case& c : cases) {
    s->targetFramerate = c.rate;
    s->screenSleepMode = c.sleep;
    EXPECT_EQ(FrameworkSettings::TargetFrameRate(), c.fps);
    EXPECT_EQ(FrameworkSettings::ScreenSleepMode(), c.timeout);
    engine::GameObject::Create("Starter" + std::to_string(c.fps))->AddComponent<AppStarter>();
    // Adding the component is not enough; the values are checked after one frame, in which the
    // starter does its work.
    eng.Step(1.0 / 60.0);
    EXPECT_EQ(engine::Application::targetFrameRate(), c.fps);
    EXPECT_EQ(engine::Screen::sleepTimeout(), c.timeout);
  }
}

TEST_F(AppStarterTest, WithoutASplashTheChainStartsInTheFrameOfTheStart) {
  Settings();
  engine::GameObject::Create("Starter")->AddComponent<AppStarter>();
  eng.Step(1.0 / 60.0);
  EXPECT_TRUE(ChainStarted());
  EXPECT_TRUE(AnalyticsService::IsAnalyticsStarted());
  EXPECT_TRUE(AppStarter::AreServicesLoaded());
  // A chain that ends clears LastSequence, so finding it here means the chain has begun but not
  // yet ended.
  ASSERT_TRUE(FrameworkSequence::LastSequence());
  EXPECT_EQ(FrameworkSequence::LastSequence()->Name(), "Default");
}

TEST_F(AppStarterTest, ASplashNotUsedOnThisPlatformDoesNotDelayTheChain) {
  Settings();
  // No platform flag is set on this splash, so its mere presence must not hold back the chain.
  engine::GameObject::Create("Splash")->AddComponent<SplashScreen>();
  engine::GameObject::Create("Starter")->AddComponent<AppStarter>();
  eng.Step(1.0 / 60.0);
  EXPECT_TRUE(ChainStarted());
}

TEST_F(AppStarterTest, ASplashUsedOnThisPlatformShowsForItsDurationFirst) {
  Settings();
  engine::GameObject* splashObject = engine::GameObject::Create("Splash");
  engine::GameObject* picture = engine::GameObject::Create("Picture", splashObject->transform());
  // The picture starts inactive, so seeing it active after the first frame proves that the splash
  // switched it on.
  picture->SetActive(false);
  auto* splash = splashObject->AddComponent<SplashScreen>();
  splash->_useForAndroid = true;
  splash->_splash = picture;
  engine::GameObject::Create("Starter")->AddComponent<AppStarter>();
  eng.Step(1.0 / 60.0);
  EXPECT_FALSE(ChainStarted());
  EXPECT_TRUE(picture->activeSelf());
  // With the first frame this makes about 0.92 s, still too early; the further 0.2 s below reaches
  // about 1.12 s. The splash's default duration has to fall between the two.
  eng.RunFor(0.9);
  EXPECT_FALSE(ChainStarted());
  // A Ref tests false once its object is destroyed, whereas the raw pointer could not be checked
  // after the splash is gone.
  engine::Ref<engine::GameObject> pictureRef = picture;
  eng.RunFor(0.2);
  EXPECT_TRUE(ChainStarted());
  EXPECT_FALSE(pictureRef) << "the game-load step disposes of the splash";
}

TEST_F(AppStarterTest, ASecondStartInOneRunDoesNotStartTheServicesAgain) {
  Settings();
  engine::GameObject::Create("Starter")->AddComponent<AppStarter>();
  eng.Step(1.0 / 60.0);
  // Checked before the second starter exists, so the message found later can only come from that
  // one.
  EXPECT_FALSE(cap.Contains(engine::LogType::Log, "Services are already loaded"));
  engine::GameObject::Create("Starter 2")->AddComponent<AppStarter>();
  eng.Step(1.0 / 60.0);
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Services are already loaded"));
}

TEST_F(AppStarterTest, TheHookBeforeTheFirstSceneRecordsThePlayerContext) {
  // The hook is called directly, with no AppStarter in the scene, so the player context must be
  // filled in by the hook alone.
  CorvalleTools::Core::BeforeFirstScene::Run();
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "[FRAMEWORK] Initialise Framework..."));
  EXPECT_TRUE(AppStarter::PlayerContext().FromStartScene);
  EXPECT_EQ(AppStarter::PlayerContext().IsEditor, engine::Application::isEditor());
  EXPECT_EQ(AppStarter::PlayerContext().StartingScene, eng.scenes().activeScene().name());
}

TEST_F(AppStarterTest, AnEventSystemWithAnInputModuleIsCreatedOnlyWhenNoneExists) {
  EventSystemChecker::Check();
  engine::EventSystem* created = engine::EventSystem::current();
  ASSERT_NE(created, nullptr);
  EXPECT_NE(created->currentInputModule(), nullptr);
  // The second check finds the event system made by the first and must leave it as the only one.
  EventSystemChecker::Check();
  EXPECT_EQ(engine::FindObjectsOfType<engine::EventSystem>().size(), 1u);
}

TEST_F(AppStarterTest, TheLoadingScreenShowsFromAnEmptyBarAndFollowsTheProgress) {
  engine::GameObject* screenObject = engine::GameObject::Create("Loading");
  // The object stays inactive while its references are assigned, so the screen's setup on
  // activation already finds the group and the bar.
  screenObject->SetActive(false);
  auto* group = screenObject->AddComponent<engine::CanvasGroup>();
  // A value other than 1 is needed here, or the check after activation would pass even if nothing
  // had set the alpha.
  group->alpha = 0.2f;
  auto* bar = engine::GameObject::Create("Bar", screenObject->transform())->AddComponent<engine::Image>();
  auto* screen = screenObject->AddComponent<SceneLoadingScreen>();
  screen->_group = group;
  screen->_progressBar = bar;
  screenObject->SetActive(true);
  EXPECT_EQ(group->alpha, 1.f) << "set at creation";
  SceneLoadingScreen::UpdateProgress(0.4f);
  EXPECT_EQ(bar->fillAmount(), 0.4f);
  screen->Hide();
  EXPECT_FALSE(screenObject->activeSelf());
  // The bar was left at 0.4 by the earlier progress call, so reading 0 afterwards shows that Show
  // resets it.
  screen->Show();
  EXPECT_TRUE(screenObject->activeSelf());
  EXPECT_EQ(bar->fillAmount(), 0.f);
}

TEST_F(AppStarterTest, LoadingInfoGoesToTheInfoTextWhenThereIsOne) {
  engine::GameObject* screenObject = engine::GameObject::Create("Loading");
  auto* screen = screenObject->AddComponent<SceneLoadingScreen>();
  SceneLoadingScreen::SetLoadingInfo("ignored");  // no text yet: nothing happens
  auto* info = engine::CreateUiObject("Info", screenObject->transform())->AddComponent<engine::Text>();
  // The text is assigned after the screen is already active, so the static call must look at the
  // field each time it runs.
  screen->_infoTxt = info;
  SceneLoadingScreen::SetLoadingInfo("Loading level 2");
  EXPECT_EQ(info->text(), "Loading level 2");
}

}  // namespace
