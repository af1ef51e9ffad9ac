#include "core/ScriptExecutionOrderAttribute.h"

#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

std::optional<ScriptExecutionOrderAttribute> ScriptExecutionOrderAttribute::Of(const engine::TypeInfo& type) {
  const engine::FieldAttribute* attr = type.FindAttribute(kName);
  if (!attr || !attr->args.is_object()) return std::nullopt;
  auto it = attr->args.find("ExecutionOrder");
  if (it == attr->args.end() || !it->is_number_integer()) return std::nullopt;
  return ScriptExecutionOrderAttribute(it->get<int>());
}

}  // namespace CorvalleTools::Core
