/*
 * Registers the settings asset's fields with the type registry and answers static queries from the
 * loaded instance. Each getter fetches that instance itself and copes with its absence, so callers
 * need no check for the settings, only for a returned sub-asset. Initialization also hands the
 * analytics options on to the analytics service.
 */
#include "framework/AppStart/FrameworkSettings.h"

#include "engine/services/Screen.h"
#include "framework/AnalyticsService.h"

namespace CorvalleFramework {

using CorvalleTools::Core::SingletonSettingsAssetAttribute;

GM_REGISTER(FrameworkSettings, "CorvalleFramework.FrameworkSettings") {
  t.Attr(SingletonSettingsAssetAttribute::kName, SingletonSettingsAssetAttribute(kResourcesFile).ToJson());
  t.Field("targetFramerate", &FrameworkSettings::targetFramerate);
  t.Field("screenSleepMode", &FrameworkSettings::screenSleepMode);
  t.Field("_starterModuleConfig", &FrameworkSettings::_starterModuleConfig);
  t.Field("_sceneSettings", &FrameworkSettings::_sceneSettings);
  t.Field("_analyticsSettings", &FrameworkSettings::_analyticsSettings);
}

void FrameworkSettings::Initialize() {
  SingletonSettingsAsset::Initialize();
  // Passes null when no analytics settings are assigned.
  AnalyticsService::SetSettings(_analyticsSettings.get());
}

int FrameworkSettings::TargetFrameRate() {
  const FrameworkSettings* s = Instance();
  // The conditional binds last: a missing instance and Fps60 both give 60, and only a loaded Fps30
  // gives 30.
  return s && s->targetFramerate == TargetFramerate::Fps30 ? 30 : 60;
}

int FrameworkSettings::ScreenSleepMode() {
  const FrameworkSettings* s = Instance();
  // A missing instance falls to the second branch as well, so the screen then stays on.
  return s && s->screenSleepMode == ScreenSleepTimeout::SystemSettings ? engine::SleepTimeout::SystemSetting
                                                                       : engine::SleepTimeout::NeverSleep;
}

AppStartConfig* FrameworkSettings::StarterModuleConfig() {
  const FrameworkSettings* s = Instance();
  return s ? s->_starterModuleConfig.get() : nullptr;
}

CorvalleFramework::SceneSettings* FrameworkSettings::SceneSettings() {
  const FrameworkSettings* s = Instance();
  return s ? s->_sceneSettings.get() : nullptr;
}

}  // namespace CorvalleFramework

namespace CorvalleFramework {

CorvalleFramework::AnalyticsSettings* FrameworkSettings::AnalyticsSettings() {
  const FrameworkSettings* s = Instance();
  return s ? s->_analyticsSettings.get() : nullptr;
}

}  // namespace CorvalleFramework
