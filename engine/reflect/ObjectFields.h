#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/reflect/Contexts.h"
#include "engine/reflect/Json.h"

namespace engine {

class Object;

// Reads the registered fields of `target` that `j` holds; a key that is neither a field
// nor in `skip` is an error, so a misspelt field never passes silently.
void ReadObjectFields(Object& target, const Json& j, ReadContext& ctx, const std::vector<std::string_view>& skip);
// All registered (non-static) fields of `source`, base classes first.
Json WriteObjectFields(const Object& source);
// Copies every registered field, remapping references through `ctx`.
void CopyObjectFields(Object& dst, const Object& src, const CopyContext& ctx);

}  // namespace engine
