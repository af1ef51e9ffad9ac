#pragma once
#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

// Editor mark for a member the build tools fill from the build setting.
// It changes nothing at run time; the type registry only carries it:
//   t.Field("x", &X::x).Attr(SetupBuildSettingAttribute::kName);
struct SetupBuildSettingAttribute {
  static constexpr const char* kName = "SetupBuildSetting";
  engine::FieldAttribute Attribute() const { return {kName, nullptr}; }
};

}  // namespace CorvalleTools::Core
