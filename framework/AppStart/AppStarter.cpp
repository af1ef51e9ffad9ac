/*
 * Boots the app in two steps. A hook registered during static initialisation records the player
 * context before the first scene; later Start sets up frame rate, sleep mode, services, saves,
 * modules and the event system, then starts the handler chain, after the splash screen if there is
 * one. The static calls share one StarterState, and those that write to it arm its reset at
 * teardown.
 */
#include "framework/AppStart/AppStarter.h"

#include "core/BeforeFirstScene.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/ResetAtTeardown.h"
#include "engine/services/Screen.h"
#include "framework/AnalyticsService.h"
#include "framework/AppStart/EventSystemChecker.h"
#include "framework/AppStart/FrameworkSettings.h"
#include "framework/AppStart/SplashScreen.h"
#include "framework/FrameworkSequence.h"
#include "framework/Handlers/AppStartHandler.h"
#include "framework/Handlers/GameLoadHandler.h"
#include "framework/Handlers/LevelLoadedHandler.h"
#include "framework/Handlers/ReadyToPlayHandler.h"
#include "framework/Handlers/RemoteConfigHandler.h"
#include "framework/Handlers/StartPlayingHandler.h"
#include "framework/SaveMaster.h"


namespace CorvalleFramework {

GM_REGISTER(AppStarter, "CorvalleFramework.AppStarter") {}

namespace {
// All of the starter's state is per app run; a new engine starts without it.
struct StarterState {
  bool areServicesLoaded = false;
  AppStarter::PlayerContextInfo playerContext;
  std::unique_ptr<ModuleLoader> moduleLoader;
};
StarterState& State() {
  static StarterState state;
  return state;
}
// The loader is moved out first, so it is destroyed after the state has been replaced; anything
// its destructor runs sees a fresh state without a loader.
engine::ResetAtTeardown resetState([] {
  auto old = std::move(State().moduleLoader);
  State() = StarterState{};
});

// Exists for its initialiser, which adds the hook before main runs; the value itself is not read.
[[maybe_unused]] const bool hooked =
    CorvalleTools::Core::BeforeFirstScene::Add(AppStarter::kHookName, &AppStarter::BeforeFirstScene);
}  // namespace

bool AppStarter::AreServicesLoaded() { return State().areServicesLoaded; }
const AppStarter::PlayerContextInfo& AppStarter::PlayerContext() { return State().playerContext; }
const ModuleLoader* AppStarter::moduleLoader() { return State().moduleLoader.get(); }

// Only records the context; nothing is loaded until Start.
void AppStarter::BeforeFirstScene() {
  engine::Debug::Log("[FRAMEWORK] Initialise Framework...");
  PlayerContextInfo context;
  context.IsEditor = engine::Application::isEditor();
  context.StartingScene = engine::Engine::Get().scenes().activeScene().name();
  context.FromStartScene = true;
  State().playerContext = context;
  resetState.Arm();
}

void AppStarter::Start() { Initialise(false); }

// Without a config an empty loader is still created, so moduleLoader() is not null afterwards.
void AppStarter::LoadModules(const AppStartConfig* config) {
  if (State().moduleLoader) UnloadModules();
  State().moduleLoader = std::make_unique<ModuleLoader>(config ? config->Modules() : std::vector<Module>{});
  resetState.Arm();
  // The loader is stored before it loads, so modules can already reach it through moduleLoader().
  State().moduleLoader->LoadAll();
}

// The loader object stays in place after unloading, until LoadModules or the teardown replaces it.
bool AppStarter::UnloadModules() {
  if (!State().moduleLoader) return false;
  State().moduleLoader->UnloadAll();
  return true;
}

// Takes effect once per app run; a later call only logs.
void AppStarter::LoadServices() {
  if (State().areServicesLoaded) {
    engine::Debug::Log("Services are already loaded");
    return;
  }
  AnalyticsService::StartAnalytics();
  State().areServicesLoaded = true;
  resetState.Arm();
}

void AppStarter::LoadSaves() { SaveMaster::LoadAll(); }

void AppStarter::Initialise(bool skipSplashScreen) {
  // Missing settings are logged but do not stop the boot.
  if (!FrameworkSettings::Instance())
    engine::Debug::LogError("[FRAMEWORK] The resources hold no \"CorvalleFrameworkSettings\": default start-up settings");
  engine::Application::SetTargetFrameRate(FrameworkSettings::TargetFrameRate());
  engine::Screen::SetSleepTimeout(FrameworkSettings::ScreenSleepMode());
  LoadServices();
  // Saves load before the modules, so a module finds them in place.
  SaveMaster::LoadAll();
  LoadModules(FrameworkSettings::StarterModuleConfig());
  EventSystemChecker::Check();

  // The chain is built whole before anything starts it.
  std::shared_ptr<FrameworkSequence> chain = FrameworkSequence::Create();
  chain->Next(std::make_shared<AppStartHandler>())
      .Next(std::make_shared<GameLoadHandler>(false))
      .Next(std::make_shared<RemoteConfigHandler>())
      .Next(std::make_shared<LevelLoadedHandler>())
      .Next(std::make_shared<ReadyToPlayHandler>())
      .Next(std::make_shared<StartPlayingHandler>());

  SplashScreen* splash = skipSplashScreen ? nullptr : SplashScreen::Instance();
  // The callback holds its own reference to the chain, which keeps it alive after Initialise
  // returns. Without a splash screen the chain starts at once.
  if (splash) splash->Show([chain] { chain->Start(); });
  else chain->Start();
}

}  // namespace CorvalleFramework
