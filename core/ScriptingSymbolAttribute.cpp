#include "core/ScriptingSymbolAttribute.h"

#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

GM_REGISTER(ScriptingSymbolAttribute, "CorvalleTools.Core.ScriptingSymbolAttribute") {
  t.Field("Value", &ScriptingSymbolAttribute::value_);
  t.Attr(kName, ScriptingSymbolAttribute(kCoreSymbol).ToJson());
}

std::optional<ScriptingSymbolAttribute> ScriptingSymbolAttribute::Of(const engine::TypeInfo& type) {
  const engine::FieldAttribute* attr = type.FindAttribute(kName, /*inherited=*/false);
  if (!attr || !attr->args.is_object()) return std::nullopt;
  auto it = attr->args.find("Value");
  if (it == attr->args.end() || !it->is_string()) return std::nullopt;
  return ScriptingSymbolAttribute(it->get<std::string>());
}

}  // namespace CorvalleTools::Core
