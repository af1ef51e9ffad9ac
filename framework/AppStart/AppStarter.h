#pragma once
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "framework/AppStart/AppStartConfig.h"
#include "framework/AppStart/ModuleLoader.h"

namespace CorvalleFramework {

// Placed in the first scene: boots the app when it starts (frame rate, sleep mode,
// services, saves, start-up modules, UI event system) and runs the start chain.
class AppStarter : public engine::Behaviour {
  GM_OBJECT(AppStarter, engine::Behaviour)
 public:
  static constexpr const char* kHookName = "AppStarter";

  struct PlayerContextInfo {
    bool IsEditor = false;
    bool FromStartScene = false;
    std::string StartingScene;  // name of the scene active when the app started
  };

  void Start() override;

  static bool AreServicesLoaded();
  static const PlayerContextInfo& PlayerContext();

  // Replaces the loaded modules (unloading them first) with `config`'s.
  static void LoadModules(const AppStartConfig* config);
  // False when no modules were loaded.
  static bool UnloadModules();
  static void LoadServices();
  static void LoadSaves();
  static const ModuleLoader* moduleLoader();

  // Runs before the first scene loads.
  static void BeforeFirstScene();

 private:
  static void Initialise(bool skipSplashScreen);
};

}  // namespace CorvalleFramework
