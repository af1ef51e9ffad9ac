#pragma once
#include "core/TeardownInstance.h"
#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "framework/LoaderManager/SceneContent.h"

namespace Gravelmarch {

class PlayerCharacter;
class Currency;
class Inventory;

// The root of a loaded level scene and its single access point to the level's parts.
// (The staged start and the level end live with the level flow.)
class LevelController : public CorvalleTools::LoaderManager::SceneContent {
  GM_OBJECT(LevelController, CorvalleTools::LoaderManager::SceneContent)
 public:
  static LevelController* Instance() { return Registered::Get(); }
  static bool Exists() { return Registered::Exists(); }

  engine::Ref<Gravelmarch::PlayerCharacter> PlayerCharacter;
  engine::Ref<Gravelmarch::Currency> Currency;
  engine::Ref<Gravelmarch::Inventory> Inventory;

  engine::Event<> PlayerSquadInitialized;

  void Awake() override;
  void OnDestroy() override;

 private:
  using Registered = CorvalleTools::Core::TeardownInstance<LevelController>;
};

}  // namespace Gravelmarch
