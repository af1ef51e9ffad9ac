#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class Object;

// Reading, writing and calling members of live objects by name (tools that edit a running
// game). Values are the fields' JSON forms.

// The non-static field of that name (bases included), or none.
const FieldInfo* FindObjectField(const Object& target, std::string_view name);
std::optional<Json> ReadField(const Object& target, std::string_view name);

// Why `value` cannot be stored in a member of `kind` (empty when it can): a value of another
// kind, a number that is not finite ("nan", "inf"), out of the type's range, a fraction for
// an integer, or an enumeration number without a name.
std::string CheckValue(FieldKind kind, const EnumInfo* enumeration, const Json& value);

// Stores `value` in the field; a value the field cannot hold is refused with a warning and
// leaves the field as it was.
bool WriteField(Object& target, std::string_view name, const Json& value);

// Calls the method with the arguments in parameter order. Refused with a warning when an
// argument does not fit its parameter; an exception thrown by the method is caught and
// logged as an error. True when the method ran to its end.
bool InvokeMethod(Object& target, const MethodInfo& method, const std::vector<Json>& args);

}  // namespace engine
