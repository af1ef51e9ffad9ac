#include "core/SingletonSettingsAssetAttribute.h"

#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

std::optional<SingletonSettingsAssetAttribute> SingletonSettingsAssetAttribute::Of(const engine::TypeInfo& type) {
  const engine::FieldAttribute* attr = type.FindAttribute(kName, /*inherited=*/false);
  if (!attr || !attr->args.is_object()) return std::nullopt;
  auto it = attr->args.find("filename");
  if (it == attr->args.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
  return SingletonSettingsAssetAttribute(it->get<std::string>());
}

}  // namespace CorvalleTools::Core
