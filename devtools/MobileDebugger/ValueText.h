#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::MobileDebugger {

// The text a console row shows for a member's value (numbers in their shortest form,
// enumerations by name, vectors and colours component by component).
std::string ValueText(const engine::Json& value, engine::FieldKind kind = engine::FieldKind::Other,
                      const engine::EnumInfo* enumeration = nullptr);
std::string FloatText(double v);
// The whole text as an integer or a decimal number; nothing when it does not parse.
std::optional<long long> ParseInteger(const std::string& text);
std::optional<double> ParseDecimal(const std::string& text);

engine::Color ColorOf(const engine::Json& value);
engine::Json ColorJson(engine::Color c);

}  // namespace CorvalleTools::MobileDebugger
