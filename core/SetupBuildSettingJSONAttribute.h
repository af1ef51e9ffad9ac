#pragma once
#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

// Editor mark for a member the build tools fill from the build setting's text form.
// It changes nothing at run time; the type registry only carries it:
//   t.Field("x", &X::x).Attr(SetupBuildSettingJSONAttribute::kName);
struct SetupBuildSettingJSONAttribute {
  static constexpr const char* kName = "SetupBuildSettingJSON";
  engine::FieldAttribute Attribute() const { return {kName, nullptr}; }
};

}  // namespace CorvalleTools::Core
