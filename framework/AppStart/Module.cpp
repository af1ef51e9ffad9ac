/*
 * Registers a module's fields and decides whether it starts.
 */
#include "framework/AppStart/Module.h"

namespace CorvalleFramework {

GM_REGISTER(Module, "CorvalleFramework.Module") {
  t.Field("_include", &Module::_include);
  t.Field("_prefab", &Module::_prefab);
  t.Field("_buildTypeActivation", &Module::_buildTypeActivation);
}

bool Module::ShouldBeEnabled() const {
  const int flags = static_cast<int>(_buildTypeActivation);
  // Development with SoftLaunch is 6, and 6 & 4 is nonzero, so it starts; All with Development is
  // 3, and 3 & 4 is 0.
  return _include && (flags == static_cast<int>(BuildType::All) || (flags & static_cast<int>(kThisBuild)) != 0);
}

}  // namespace CorvalleFramework
