#pragma once
#include <optional>
#include <string>

#include "engine/reflect/Json.h"

namespace engine {
class TypeInfo;
}

namespace CorvalleTools::Core {

// Names the resources file a SingletonSettingsAsset class is loaded from; stored as the
// class attribute "SingletonSettingsAsset" of that class's registration.
class SingletonSettingsAssetAttribute {
 public:
  static constexpr const char* kName = "SingletonSettingsAsset";
  // Where the asset files sit in the project (editor tooling only).
  static constexpr const char* kAssetsFolder = "_Game/Resources/";

  explicit SingletonSettingsAssetAttribute(std::string filename) : filename_(std::move(filename)) {}
  const std::string& Filename() const { return filename_; }

  engine::Json ToJson() const { return {{"filename", filename_}}; }
  // The class's own attribute, when it carries one with a file name.
  static std::optional<SingletonSettingsAssetAttribute> Of(const engine::TypeInfo& type);

 private:
  std::string filename_;
};

}  // namespace CorvalleTools::Core
