#pragma once
#include "framework/LoaderManager/Content.h"

namespace CorvalleTools::LoaderManager {

// The root of a loadable scene; the level controller derives from it.
class SceneContent : public Content {
  GM_OBJECT(SceneContent, Content)
};

}  // namespace CorvalleTools::LoaderManager
