#pragma once
#include "core/SingletonSettingsAsset.h"
#include "framework/AppStart/AppStartConfig.h"
#include "framework/AppStart/SceneSettings.h"
#include "framework/AnalyticsSettings.h"

namespace CorvalleFramework {

// The framework's settings, loaded before the first scene from "CorvalleFrameworkSettings".
class FrameworkSettings : public CorvalleTools::Core::SingletonSettingsAsset<FrameworkSettings> {
  GM_OBJECT(FrameworkSettings, CorvalleTools::Core::SingletonSettingsAsset<FrameworkSettings>)
 public:
  static constexpr const char* kResourcesFile = "CorvalleFrameworkSettings";

  enum class TargetFramerate { Fps30 = 0, Fps60 = 1 };
  enum class ScreenSleepTimeout { NeverSleep = 0, SystemSettings = 1 };

  TargetFramerate targetFramerate = TargetFramerate::Fps60;
  ScreenSleepTimeout screenSleepMode = ScreenSleepTimeout::NeverSleep;
  engine::Ref<AppStartConfig> _starterModuleConfig;
  engine::Ref<CorvalleFramework::SceneSettings> _sceneSettings;
  engine::Ref<CorvalleFramework::AnalyticsSettings> _analyticsSettings;

  // Registers these settings, and their analytics options with the analytics facade.
  void Initialize() override;

  // Over the loaded instance; without one, the defaults of a new settings asset.
  static int TargetFrameRate();
  // The engine's sleep timeout: never sleep, or follow the system setting.
  static int ScreenSleepMode();
  static AppStartConfig* StarterModuleConfig();
  static CorvalleFramework::SceneSettings* SceneSettings();
  static CorvalleFramework::AnalyticsSettings* AnalyticsSettings();
};

}  // namespace CorvalleFramework
