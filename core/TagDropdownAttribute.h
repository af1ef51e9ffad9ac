#pragma once
#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

// Editor mark for a string field picked from the project's tags.
// It changes nothing at run time; the type registry only carries it:
//   t.Field("x", &X::x).Attr(TagDropdownAttribute::kName);
struct TagDropdownAttribute {
  static constexpr const char* kName = "TagDropdown";
  engine::FieldAttribute Attribute() const { return {kName, nullptr}; }
};

}  // namespace CorvalleTools::Core
