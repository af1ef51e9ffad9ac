/*
 * Registers the config asset's module list as the field "_modules".
 */
#include "framework/AppStart/AppStartConfig.h"

namespace CorvalleFramework {

GM_REGISTER(AppStartConfig, "CorvalleFramework.AppStartConfig") { t.Field("_modules", &AppStartConfig::_modules); }

}  // namespace CorvalleFramework
