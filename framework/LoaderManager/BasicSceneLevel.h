#pragma once
#include "framework/LoaderManager/SceneContent.h"

namespace Game {

// A plain level root.
class BasicSceneLevel : public CorvalleTools::LoaderManager::SceneContent {
  GM_OBJECT(BasicSceneLevel, CorvalleTools::LoaderManager::SceneContent)
};

}  // namespace Game
