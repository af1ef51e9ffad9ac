#pragma once
#include <optional>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"

namespace CorvalleTools::Core {

// Editor mark: the scripting symbol a class needs. No effect at run time. The class itself
// is registered so that it can carry its own symbol, "CORVALLECORE".
class ScriptingSymbolAttribute {
  GM_RECORD(ScriptingSymbolAttribute, engine::NoBase)
 public:
  static constexpr const char* kName = "ScriptingSymbol";
  static constexpr const char* kCoreSymbol = "CORVALLECORE";

  ScriptingSymbolAttribute() = default;
  explicit ScriptingSymbolAttribute(std::string value) : value_(std::move(value)) {}
  const std::string& Value() const { return value_; }

  engine::Json ToJson() const { return {{"Value", value_}}; }
  // The class's own mark.
  static std::optional<ScriptingSymbolAttribute> Of(const engine::TypeInfo& type);

 private:
  std::string value_;
};

}  // namespace CorvalleTools::Core
