/*
 * Declares an asset that points to the data scene and the level sequence, with getters that return
 * null while unassigned.
 */
#pragma once
#include "engine/assets/Asset.h"
#include "framework/LevelSequence/LevelSequence.h"
#include "framework/LoaderManager/SceneData.h"

namespace CorvalleFramework {

// Scene and level-order settings of the framework.
class SceneSettings : public engine::Asset {
  GM_OBJECT(SceneSettings, engine::Asset)
 public:
  engine::Ref<CorvalleTools::LoaderManager::SceneData> dataScene;
  // The type needs its namespace here, because the getter LevelSequence() takes the plain name
  // inside this class.
  engine::Ref<CorvalleFramework::LevelSequence> _levelSequence;

  CorvalleTools::LoaderManager::SceneData* DataScene() const { return dataScene.get(); }
  CorvalleFramework::LevelSequence* LevelSequence() const { return _levelSequence.get(); }
};

}  // namespace CorvalleFramework
