#pragma once
#include <functional>

#include "_Game/Level/Currency.h"
#include "core/TeardownInstance.h"
#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/ItemRobot.h"
#include "framework/LoaderManager/SceneContent.h"

namespace Gravelmarch {

class PlayerCharacter;
class Inventory;
class ShopPrices;
class ShopRobots;
class ShopRepair;
class ShopUpgrade;
class QuestLog;
class Portal;

// The root of a loaded level scene and its single access point to the level's parts. The
// level flow drives it: the staged start, the start of play, and the level end that the
// portal triggers.
class LevelController : public CorvalleTools::LoaderManager::SceneContent {
  GM_OBJECT(LevelController, CorvalleTools::LoaderManager::SceneContent)
 public:
  static constexpr float INITIALIZE_DELAY = 0.75f;
  static constexpr float END_DELAY = 0.25f;
  static constexpr int COIN_INDEX = 0;

  static LevelController* Instance() { return Registered::Get(); }
  static bool Exists() { return Registered::Exists(); }
  // Between the start of play and the end of the level.
  static inline bool InGameplay = false;

  engine::Ref<Gravelmarch::PlayerCharacter> PlayerCharacter;
  engine::Ref<Gravelmarch::Currency> Currency;
  engine::Ref<Gravelmarch::Inventory> Inventory;
  engine::Ref<Gravelmarch::ShopPrices> ShopPrices;
  engine::Ref<Gravelmarch::ShopRobots> ShopRobots;
  engine::Ref<Gravelmarch::ShopRepair> ShopRepair;
  engine::Ref<Gravelmarch::ShopUpgrade> ShopUpgrade;
  engine::Ref<Gravelmarch::QuestLog> QuestLog;
  bool _loadInventoryFromSave = false;
  engine::Ref<Gravelmarch::Portal> Portal;
  bool _resetSaveAtLevelEnd = false;

  engine::Event<> PlayerSquadInitialized;

  // The staged start; "Level Loaded" runs it on this controller and goes on in `onEnd`.
  engine::Routine Initializing(std::function<void()> onEnd);
  void Initialize(std::function<void()> onEnd);
  void StartLevel();
  void EndLevel(bool success);
  void ForceVictory();
  void ForceDefeat();

  void Awake() override;
  void OnDestroy() override;

 private:
  void InitializeCurrency();
  void InitializeRoster();
  void InitializeShops();
  void InitializePortal();
  // A quest below the saved index opens the portal on completion.
  bool PortalQuestBehind(int savedIndex) const;
  void OnMetalChanged(const Gravelmarch::Currency::EventData& data);
  void OnAllyDied(const std::shared_ptr<ItemRobot>& entry);
  void OnPortalOpened();
  void OnPortalEntered();
  engine::Routine Ending();
  void Unsubscribe();

  static void SetInGameplay(bool value);

  engine::Ref<Gravelmarch::Currency> _subscribedCurrency;
  engine::Ref<Gravelmarch::Inventory> _subscribedInventory;
  engine::Ref<Gravelmarch::Portal> _subscribedPortal;
  engine::EventToken _metalToken = 0, _allyDiedToken = 0, _portalOpenedToken = 0, _portalEnteredToken = 0;
  engine::RoutineHandle _ending;

  using Registered = CorvalleTools::Core::TeardownInstance<LevelController>;
};

}  // namespace Gravelmarch
