#include "core/SingletonAttribute.h"

#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

engine::Json SingletonAttribute::ToJson() const {
  return {{"keepAcrossLoads", static_cast<int>(keepAcrossLoads_)},
          {"multipleInstance", static_cast<int>(multipleInstance_)},
          {"autoCreate", static_cast<int>(autoCreate_)},
          {"destroy", static_cast<int>(destroy_)}};
}

SingletonAttribute SingletonAttribute::Of(const engine::TypeInfo& type) {
  SingletonAttribute policy;
  const engine::FieldAttribute* attr = type.FindAttribute(kName, /*inherited=*/false);
  if (!attr || !attr->args.is_object()) return policy;
  const engine::Json& a = attr->args;
  auto read = [&a](const char* key, auto current) {
    using E = decltype(current);
    auto it = a.find(key);
    return it != a.end() && it->is_number_integer() ? static_cast<E>(it->template get<int>()) : current;
  };
  policy.keepAcrossLoads_ = read("keepAcrossLoads", policy.keepAcrossLoads_);
  policy.multipleInstance_ = read("multipleInstance", policy.multipleInstance_);
  policy.autoCreate_ = read("autoCreate", policy.autoCreate_);
  policy.destroy_ = read("destroy", policy.destroy_);
  return policy;
}

}  // namespace CorvalleTools::Core
