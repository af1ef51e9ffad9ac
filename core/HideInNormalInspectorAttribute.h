#pragma once
#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

// Editor mark for a field shown only in the debug inspector.
// It changes nothing at run time; the type registry only carries it:
//   t.Field("x", &X::x).Attr(HideInNormalInspectorAttribute::kName);
struct HideInNormalInspectorAttribute {
  static constexpr const char* kName = "HideInNormalInspector";
  engine::FieldAttribute Attribute() const { return {kName, nullptr}; }
};

}  // namespace CorvalleTools::Core
