/*
 * Registers the scene root type, which adds no fields.
 */
#include "framework/LoaderManager/SceneContent.h"

namespace CorvalleTools::LoaderManager {

GM_REGISTER(SceneContent, "CorvalleTools.LoaderManager.SceneContent") {}

}  // namespace CorvalleTools::LoaderManager
