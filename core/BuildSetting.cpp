/*
 * Registers two settings assets and one plain record with the type registry, listing the fields it
 * can reach by name. There is no other logic here.
 */
#include "core/BuildSetting.h"

namespace CorvalleTools::Core {

GM_REGISTER(BuildSetting, "CorvalleTools.Core.BuildSetting") {
  t.Field("platform", &BuildSetting::platform);
  t.Field("buildType", &BuildSetting::buildType);
  t.Field("versionNumber", &BuildSetting::versionNumber);
  t.Field("buildNumber", &BuildSetting::buildNumber);
  // The settings file is named "BuildHelpersSetting", not after the class, so the name has to be
  // given here.
  t.Attr(SingletonSettingsAssetAttribute::kName, SingletonSettingsAssetAttribute("BuildHelpersSetting").ToJson());
}

// These keys start with a capital, unlike those of BuildSetting, and both the platform and the
// type are strings here instead of enums.
GM_REGISTER(BuildSettingJSON, "CorvalleTools.Core.BuildSettingJSON") {
  t.Field("Platform", &BuildSettingJSON::Platform);
  t.Field("BuildType", &BuildSettingJSON::BuildType);
  t.Field("VersionNumber", &BuildSettingJSON::VersionNumber);
  t.Field("BuildNumber", &BuildSettingJSON::BuildNumber);
}

GM_REGISTER(ScriptingSymbolManaged, "CorvalleTools.Core.ScriptingSymbolManaged") {
  t.Attr(SingletonSettingsAssetAttribute::kName, SingletonSettingsAssetAttribute("ScriptingSymbolManaged").ToJson());
}

}  // namespace CorvalleTools::Core
