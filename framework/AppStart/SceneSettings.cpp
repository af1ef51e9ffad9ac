/*
 * Registers the scene settings asset's two references under the names used for its data.
 */
#include "framework/AppStart/SceneSettings.h"

namespace CorvalleFramework {

GM_REGISTER(SceneSettings, "CorvalleFramework.SceneSettings") {
  t.Field("dataScene", &SceneSettings::dataScene);
  t.Field("_levelSequence", &SceneSettings::_levelSequence);
}

}  // namespace CorvalleFramework
