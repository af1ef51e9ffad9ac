#pragma once
#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

// Editor mark for an integer field picked from the project's layers.
// It changes nothing at run time; the type registry only carries it:
//   t.Field("x", &X::x).Attr(LayerDropdownAttribute::kName);
struct LayerDropdownAttribute {
  static constexpr const char* kName = "LayerDropdown";
  engine::FieldAttribute Attribute() const { return {kName, nullptr}; }
};

}  // namespace CorvalleTools::Core
