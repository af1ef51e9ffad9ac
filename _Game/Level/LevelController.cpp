/*
 * Drives a level from its staged start to its end. Initialize sets up the wallet, the roster with
 * its squad, the shops and the portal, then calls back; StartLevel begins the quests and enables
 * the player; entering the portal leads through Ending to EndLevel, which starts the handler chain
 * that reloads the level. Each subscription is remembered with the object it was made on, so
 * teardown releases the right one. The portal's state is recorded in the player save when it opens
 * and cleared when the level ends.
 */
#include "_Game/Level/LevelController.h"

#include <algorithm>
#include <cmath>

#include "_Game/Level/Inventory.h"
#include "_Game/Level/Portal.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Quests/QuestLog.h"
#include "_Game/Shops/ShopPrices.h"
#include "_Game/Shops/ShopRepair.h"
#include "_Game/Shops/ShopRobots.h"
#include "_Game/Shops/ShopUpgrade.h"
#include "_Game/Squads/Squad.h"
#include "core/CoroutineService.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/ResetAtTeardown.h"
#include "framework/AnalyticsService.h"
#include "framework/FrameworkSequence.h"
#include "framework/Handlers/LevelFailedHandler.h"
#include "framework/Handlers/LevelLoadedHandler.h"
#include "framework/Handlers/LevelSuccessHandler.h"
#include "framework/Handlers/ReadyToPlayHandler.h"
#include "framework/Handlers/ReloadLevelHandler.h"
#include "framework/Handlers/StartPlayingHandler.h"
#include "framework/SaveMaster.h"
#include "framework/Seams/LevelFlow.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"
#include "motion/QxTools/RichText.h"

namespace Gravelmarch {

using CorvalleFramework::Seam;
namespace Screens = CorvalleFramework::Screens;
namespace LevelFlow = CorvalleFramework::LevelFlow;

GM_REGISTER(LevelController, "Gravelmarch.LevelController") {
  t.Field("PlayerCharacter", &LevelController::PlayerCharacter);
  t.Field("Currency", &LevelController::Currency);
  t.Field("Inventory", &LevelController::Inventory);
  t.Field("ShopPrices", &LevelController::ShopPrices);
  t.Field("ShopRobots", &LevelController::ShopRobots);
  t.Field("ShopRepair", &LevelController::ShopRepair);
  t.Field("ShopUpgrade", &LevelController::ShopUpgrade);
  t.Field("QuestLog", &LevelController::QuestLog);
  t.Field("_loadInventoryFromSave", &LevelController::_loadInventoryFromSave);
  t.Field("Portal", &LevelController::Portal);
  t.Field("_resetSaveAtLevelEnd", &LevelController::_resetSaveAtLevelEnd);
}

namespace {

// The level as the level-flow handlers see it.
class LevelFlowLevel final : public LevelFlow::Level {
 public:
  void Initializing(std::function<void()> onEnd) override {
    if (LevelController* level = LevelController::Instance()) level->Initialize(std::move(onEnd));
  }
  void StartLevel() override {
    if (LevelController* level = LevelController::Instance()) level->StartLevel();
  }
};
LevelFlowLevel levelFlowLevel;
// The provider yields null while no controller exists. The adapter itself holds no state and looks
// up the current controller on each call, so one static instance serves successive levels.
[[maybe_unused]] const auto provided = Seam::Provide<LevelFlow::Level>(
    LevelFlow::Names::LevelController,
    [] { return LevelController::Exists() ? static_cast<LevelFlow::Level*>(&levelFlowLevel) : nullptr; });

// InGameplay is static and would outlive the controller that set it, so a teardown hook clears it.
// SetInGameplay arms the hook on each write.
engine::ResetAtTeardown resetGameplay([] { LevelController::InGameplay = false; });

CorvalleFramework::PlayerSave* PlayerSave() { return CorvalleFramework::SaveMaster::PlayerSave(); }

template <class I>
I* Screen(const char* name, const char* step) {
  return Seam::Require<I>(name, step);
}

}  // namespace

void LevelController::SetInGameplay(bool value) {
  InGameplay = value;
  resetGameplay.Arm();
}

void LevelController::Awake() {
  // The previous level's controller goes with its whole object.
  if (LevelController* old = Registered::Get(); old && old != this) engine::Object::Destroy(old->gameObject());
  Registered::Set(this);
}

void LevelController::OnDestroy() {
  Unsubscribe();
  Registered::Forget(this);
}

// The remembered objects are used rather than the public fields, since those fields can be
// reassigned after subscribing. A null one has nothing to release and is skipped.
void LevelController::Unsubscribe() {
  if (Gravelmarch::Currency* c = _subscribedCurrency.get()) c->Changed.Unsubscribe(_metalToken);
  if (Gravelmarch::Inventory* i = _subscribedInventory.get()) i->RobotDied.Unsubscribe(_allyDiedToken);
  if (Gravelmarch::Portal* p = _subscribedPortal.get()) {
    p->Opened.Unsubscribe(_portalOpenedToken);
    p->Entered.Unsubscribe(_portalEnteredToken);
  }
}

void LevelController::Initialize(std::function<void()> onEnd) {
  // An inactive level cannot run its start; the chain waiting on it must not wait for ever.
  if (!isActiveAndEnabled()) {
    engine::Debug::LogError("[LevelController] " + gameObject()->name() + " is inactive: its staged start is skipped");
    if (onEnd) onEnd();
    return;
  }
  StartRoutine(Initializing(std::move(onEnd)));
}

// The work is spread over frames: wallet, roster, shops, then portraits and portal together. The
// portraits come after the squad has been initialised, and the callback follows 0.75 seconds after
// the portal step. It is taken by value because the coroutine must own it across its suspensions,
// and it may be empty.
engine::Routine LevelController::Initializing(std::function<void()> onEnd) {
  InitializeCurrency();
  co_await engine::NextFrame();
  InitializeRoster();
  co_await engine::NextFrame();
  InitializeShops();
  co_await engine::NextFrame();
  if (auto* portraits = Screen<Screens::Menu>(Screens::Names::MenuPlayerSquad, "the squad portraits"))
    portraits->Show({});
  InitializePortal();
  co_await engine::WaitForSeconds(INITIALIZE_DELAY);
  if (onEnd) onEnd();
}

void LevelController::InitializeCurrency() {
  Gravelmarch::Currency* currency = Currency.get();
  if (!currency) {
    engine::Debug::LogError("[LevelController] No currency: metal is not loaded");
    return;
  }
  // The wallet is initialised before the counter reads it, and the subscription comes last, so on
  // a first start a change raised while loading is not played on the counter as a gain.
  currency->Initialize();
  if (auto* counter = Screen<Screens::MetalCounter>(Screens::Names::MenuCurrencyInfo, "the metal counter")) {
    counter->SetInstantly(currency->Metal());
    counter->Show({});
  }
  if (Gravelmarch::Currency* old = _subscribedCurrency.get()) old->Changed.Unsubscribe(_metalToken);
  _subscribedCurrency = currency;
  _metalToken = currency->Changed.Subscribe([this](const Gravelmarch::Currency::EventData& d) { OnMetalChanged(d); });
}

void LevelController::InitializeRoster() {
  Gravelmarch::Inventory* roster = Inventory.get();
  if (!roster) {
    engine::Debug::LogError("[LevelController] No roster: the player's squad is not spawned");
    return;
  }
  CorvalleFramework::PlayerSave* save = PlayerSave();
  // The save's list is adopted only when the flag is set and a save exists. Otherwise the list set
  // on the component is played as it stands.
  if (_loadInventoryFromSave && save) roster->Initialize(*save);
  else roster->Initialize();
  if (Gravelmarch::Inventory* old = _subscribedInventory.get()) old->RobotDied.Unsubscribe(_allyDiedToken);
  _subscribedInventory = roster;
  _allyDiedToken = roster->RobotDied.Subscribe([this](const std::shared_ptr<ItemRobot>& e) { OnAllyDied(e); });
  Gravelmarch::PlayerCharacter* player = PlayerCharacter.get();
  // Only living entries are passed on; the dead stay in the roster, where a repair can bring them
  // back.
  if (Squad* squad = player ? player->Squad.get() : nullptr) squad->Initialize(roster->GetAliveItemRobots());
  else engine::Debug::LogError("[LevelController] No player squad to spawn");
  // Raised even if no squad was found, but not without a roster, since that case has already
  // returned.
  PlayerSquadInitialized.Raise();
}

// Each station is optional: a missing or inactive one is skipped and the others still start.
void LevelController::InitializeShops() {
  // A station switched off in the level stays out of play.
  if (Gravelmarch::ShopRobots* shop = ShopRobots.get(); shop && shop->gameObject()->activeSelf()) shop->Initialize();
  if (Gravelmarch::ShopRepair* shop = ShopRepair.get(); shop && shop->gameObject()->activeSelf()) shop->Initialize();
  if (Gravelmarch::ShopUpgrade* shop = ShopUpgrade.get(); shop && shop->gameObject()->activeSelf()) shop->Initialize();
}

void LevelController::InitializePortal() {
  Gravelmarch::Portal* portal = Portal.get();
  if (!portal) {
    engine::Debug::LogError("[LevelController] No portal: the level cannot end");
    return;
  }
  if (Gravelmarch::Portal* old = _subscribedPortal.get()) {
    old->Opened.Unsubscribe(_portalOpenedToken);
    old->Entered.Unsubscribe(_portalEnteredToken);
  }
  _subscribedPortal = portal;
  const CorvalleFramework::PlayerSave* save = PlayerSave();
  // Already recorded as open, so Opened is not listened to: there is nothing left to write.
  if (save && save->PortalOpened) {
    portal->Open();
    // The flag is written a moment after the quest index: a portal quest behind the saved index
    // means the app went down in between, and the portal must not stay shut for good.
  } else if (save && PortalQuestBehind(save->QuestLog.Index)) {
    // Subscribed before Open, so that this opening writes the missing flag through OnPortalOpened.
    _portalOpenedToken = portal->Opened.Subscribe([this] { OnPortalOpened(); });
    portal->Open();
  } else {
    // The portal stays shut here, and the flag is recorded when something else opens it.
    _portalOpenedToken = portal->Opened.Subscribe([this] { OnPortalOpened(); });
  }
  _portalEnteredToken = portal->Entered.Subscribe([this] { OnPortalEntered(); });
}

bool LevelController::PortalQuestBehind(int savedIndex) const {
  const Gravelmarch::QuestLog* log = QuestLog.get();
  if (!log) return false;
  // The saved index may lie past the end, so it is capped: index 7 with 5 quests checks quests 0
  // to 4. Index 2 checks 0 and 1 and leaves the current quest out, and index 0 checks none.
  const int passed = std::min(savedIndex, static_cast<int>(log->_quests.size()));
  for (int i = 0; i < passed; ++i)
    if (const Quest* quest = log->_quests[static_cast<std::size_t>(i)].get(); quest && quest->OpenPortalOnCompletion)
      return true;
  return false;
}

void LevelController::StartLevel() {
  // Set first, so whatever the quest log or the player starts below already sees gameplay as
  // running.
  SetInGameplay(true);
  if (Gravelmarch::QuestLog* log = QuestLog.get()) {
    if (log->Initialize())
      if (auto* tracker = Screen<Screens::Menu>(Screens::Names::MenuQuests, "the quest tracker")) tracker->Show({});
  } else {
    engine::Debug::LogError("[LevelController] No quest log: the level runs without quests");
  }
  if (Gravelmarch::PlayerCharacter* player = PlayerCharacter.get()) player->SetIsEnabled(true);
  else engine::Debug::LogError("[LevelController] No player character to enable");
  // Touches over UI stop moving the joystick only from the next frame on, so the touch that
  // dismissed the start screen is not lost to it.
  CoroutineService::DelayOneFrame(
      [] {
        if (auto* joystick = Seam::Require<LevelFlow::Joystick>(LevelFlow::Names::Joystick, "ignoring touches over UI"))
          joystick->SetIgnoreOnUi(true);
      },
      engine::Ref<engine::Object>(this));
}

void LevelController::OnMetalChanged(const Gravelmarch::Currency::EventData& data) {
  auto* counter = Seam::Find<Screens::MetalCounter>(Screens::Names::MenuCurrencyInfo);
  if (data.Increased()) {
    // A transform takes precedence over the position, and the counter and the pop-up use the same
    // source.
    engine::Transform* from = data.FromTransform.get();
    if (counter) {
      if (from) counter->RefreshPlayingCollect(data.Value, *from);
      else counter->RefreshPlayingCollect(data.Value, data.FromPosition);
    }
    const Gravelmarch::Currency* currency = Currency.get();
    auto* feedback = Seam::Find<Screens::Feedback>(Screens::Names::UiFeedback);
    if (currency && currency->HasGainFeedbackData() && feedback) {
      // Only the text is rounded down: a gain of 12.75 shows as +12, while the counter receives
      // the unrounded value.
      const int gain = static_cast<int>(std::floor(data.Delta));
      const std::string text = QxTools::RichText::GetRightIconedValue("+" + std::to_string(gain), COIN_INDEX, 0.25f);
      if (from) feedback->Text(currency->GainFeedbackData.get(), text, *from);
      else feedback->Text(currency->GainFeedbackData.get(), text, data.FromPosition);
    }
  } else if (data.Decreased()) {
    // A loss refreshes the counter without a collect animation or a pop-up, and its source is
    // ignored.
    if (counter) counter->Refresh(data.Value);
  }
}

void LevelController::OnAllyDied(const std::shared_ptr<ItemRobot>& entry) {
  if (!entry) return;
  const Gravelmarch::QuestLog* log = QuestLog.get();
  // Without a quest log the death is still reported, under index 0.
  CorvalleFramework::AnalyticsService::OnAllyRobotDied(log ? log->AnalyticsIndex() : 0, entry->Robot);
}

// Portal::Open may run again and raise Opened each time, so the handler detaches after the first.
// The event comes about 1.2 seconds after Open; if the app closes sooner, the flag stays false and
// the next start relies on PortalQuestBehind.
void LevelController::OnPortalOpened() {
  if (Gravelmarch::Portal* portal = _subscribedPortal.get()) portal->Opened.Unsubscribe(_portalOpenedToken);
  if (CorvalleFramework::PlayerSave* save = PlayerSave()) {
    save->PortalOpened = true;
    save->Save();
  }
}

// Detaching makes the entry count once. Ally deaths from here on are no longer reported to
// analytics, though the roster still records them through its own subscription. An ending already
// under way is stopped, so that two cannot both reach EndLevel.
void LevelController::OnPortalEntered() {
  if (Gravelmarch::Portal* portal = _subscribedPortal.get()) portal->Entered.Unsubscribe(_portalEnteredToken);
  if (Gravelmarch::Inventory* roster = _subscribedInventory.get()) roster->RobotDied.Unsubscribe(_allyDiedToken);
  StopRoutine(_ending);
  _ending = StartRoutine(Ending());
}

engine::Routine LevelController::Ending() {
  if (Gravelmarch::PlayerCharacter* player = PlayerCharacter.get()) player->SetIsEnabled(false);
  if (auto* portraits = Screen<Screens::Menu>(Screens::Names::MenuPlayerSquad, "hiding the squad portraits"))
    portraits->Hide();
  co_await engine::WaitForSeconds(END_DELAY);
  if (CorvalleFramework::PlayerSave* save = PlayerSave()) {
    // These resets go out in one write before the reload. If the quest index kept its old value,
    // the next start could find a portal quest behind it and open the portal at once. The roster
    // survives unless the level asks for its reset, and the wallet is not touched here.
    save->PortalOpened = false;
    save->QuestLog.Reset();
    save->Shop.Reset(false);
    if (_resetSaveAtLevelEnd) save->Inventory.Reset();
    save->Save();
  } else {
    engine::Debug::LogError("[LevelController] No player save: the level end is not recorded");
  }
  // Reached with or without a save, so the player is not left in a finished level.
  EndLevel(true);
}

// Clearing the flag first turns later ForceVictory and ForceDefeat calls into no-ops until play
// starts again. Victory and defeat differ only in the first handler; both then reload the level
// and go on to the start of play. The chain is complete before Start is called.
void LevelController::EndLevel(bool success) {
  SetInGameplay(false);
  using namespace CorvalleFramework;
  std::shared_ptr<FrameworkSequence> chain = FrameworkSequence::Create();
  if (success) chain->Next(std::make_shared<LevelSuccessHandler>());
  else chain->Next(std::make_shared<LevelFailedHandler>());
  chain->Next(std::make_shared<ReloadLevelHandler>())
      .Next(std::make_shared<LevelLoadedHandler>())
      .Next(std::make_shared<ReadyToPlayHandler>())
      .Next(std::make_shared<StartPlayingHandler>());
  chain->Start();
}

// Goes straight to EndLevel, without the delay and the save reset of Ending. Outside gameplay it
// does nothing.
void LevelController::ForceVictory() {
  if (InGameplay) EndLevel(true);
}

void LevelController::ForceDefeat() {
  if (InGameplay) EndLevel(false);
}

}  // namespace Gravelmarch
