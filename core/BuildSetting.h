#pragma once
#include <string>

#include "core/SingletonSettingsAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace CorvalleTools::Core {

// The build's platform, type and numbers, for the editor's build tools; loaded from the
// resources file "BuildHelpersSetting".
class BuildSetting : public SingletonSettingsAsset<BuildSetting> {
  GM_OBJECT(BuildSetting, SingletonSettingsAsset<BuildSetting>)
 public:
  enum class Platforms { iOS = 0, Android = 1 };
  enum class BuildTypes { Development = 0, UA = 1, SoftLaunch = 2, Launch = 3 };
  static constexpr const char* SymbolPrefix = "CORVALLEBUILD_";

  Platforms platform = Platforms::iOS;
  BuildTypes buildType = BuildTypes::Development;
  std::string versionNumber = "0.0.0";
  std::string buildNumber = "0";

  Platforms Platform() const { return platform; }
  BuildTypes BuildType() const { return buildType; }
  const std::string& VersionNumber() const { return versionNumber; }
  const std::string& BuildNumber() const { return buildNumber; }
};

// The same as plain text, for build scripts.
struct BuildSettingJSON {
  GM_RECORD(BuildSettingJSON, engine::NoBase)
 public:
  std::string Platform = "iOS";
  std::string BuildType = "Development";
  std::string VersionNumber = "0.0.0";
  std::string BuildNumber = "0";
};

// Empty; names the scripting symbols file "ScriptingSymbolManaged".
class ScriptingSymbolManaged : public SingletonSettingsAsset<ScriptingSymbolManaged> {
  GM_OBJECT(ScriptingSymbolManaged, SingletonSettingsAsset<ScriptingSymbolManaged>)
};

}  // namespace CorvalleTools::Core
