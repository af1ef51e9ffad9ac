/*
 * Runs a level's quests one at a time in the order of _quests, with an override quest able to cut
 * in. Markers have to be registered by name before a quest that needs them is set up. Initialize
 * picks the quest from the save, and InitializeQuest subscribes to the events it counts. Counting
 * handlers update Advancement and pass through Progressed to CheckQuestCompletion, which moves on
 * with NextQuest, or with ResumeChain after an override. Jump conditions can move _index
 * elsewhere. Index, advancement and override flag are saved together until StopListening ends both
 * counting and saving.
 */
#include "_Game/Quests/QuestLog.h"

#include <algorithm>
#include <cmath>

#include "_Game/Combat/CombatManager.h"
#include "_Game/Level/Inventory.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Level/Portal.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Quests/QuestEnemyTarget.h"
#include "_Game/Quests/QuestInteractiveObject.h"
#include "_Game/Quests/QuestLocation.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Squads/Squad.h"
#include "engine/core/Debug.h"
#include "framework/AnalyticsService.h"
#include "framework/Haptics.h"
#include "framework/PlayerSave.h"
#include "framework/SaveMaster.h"

namespace Gravelmarch {

GM_REGISTER(QuestLog, "Gravelmarch.QuestLog") {
  t.Field("_alanyticsStartIndex", &QuestLog::_alanyticsStartIndex);
  t.Field("_quests", &QuestLog::_quests);
  t.Field("_overrideQuest", &QuestLog::_overrideQuest);
  t.Field("_maxOverridesPerSession", &QuestLog::_maxOverridesPerSession);
  t.Field("_autoSave", &QuestLog::_autoSave);
}

using Types = Quest::Types;
using Conditions = Quest::JumpCondition::Types;
using CurrencyTypes = Currency::EventData::Types;

// A count of zero or less gives 0, which avoids a division by zero and means such a quest is never
// over by counting. Overshoot is clamped: 7 of 5 gives 1.
float QuestLog::QuestAdvancement::Progress() const {
  const Gravelmarch::Quest* q = Quest.get();
  if (!q || q->Count <= 0) return 0.f;
  return std::clamp(static_cast<float>(Advancement) / static_cast<float>(q->Count), 0.f, 1.f);
}

// Without a count this stays false, so such quests complete only by CheckQuestCompletion(true).
// With Count 5, an advancement of 4 gives 0.8 and is not over; 5 is.
bool QuestLog::QuestAdvancement::IsOver() const {
  const Gravelmarch::Quest* q = Quest.get();
  return q && q->HasCount() && Progress() >= 1.f;
}

std::pair<int, int> QuestLog::QuestAdvancement::Figures() const {
  return {Advancement, Quest ? Quest->Count : 0};
}

QuestLog* QuestLog::OfLevel() {
  LevelController* level = LevelController::Instance();
  return level ? level->QuestLog.get() : nullptr;
}

// ---- level parts, taken on first use -----------------------------------------------------

Currency* QuestLog::currency() {
  // Retries while the reference is empty, so a part the level did not have at first is still found
  // later. The result can be null, and callers test for it.
  if (!m_currency)
    if (LevelController* level = LevelController::Instance()) m_currency = level->Currency.get();
  return m_currency.get();
}

Inventory* QuestLog::inventory() {
  if (!m_inventory)
    if (LevelController* level = LevelController::Instance()) m_inventory = level->Inventory.get();
  return m_inventory.get();
}

Squad* QuestLog::squad() {
  if (!m_squad)
    if (LevelController* level = LevelController::Instance())
      if (PlayerCharacter* player = level->PlayerCharacter.get()) m_squad = player->Squad.get();
  return m_squad.get();
}

void QuestLog::OpenPortal() {
  LevelController* level = LevelController::Instance();
  if (Portal* portal = level ? level->Portal.get() : nullptr) portal->Open();
  else engine::Debug::LogError("Unable to open the portal: the level has none!");
}

void QuestLog::SubscribeLevelEvents() {
  // Clearing first keeps a second Initialize from leaving the handlers subscribed twice.
  _levelSubscriptions.Clear();
  if (HasOverrideQuest())
    if (CombatManager* manager = CombatManager::Instance())
      _levelSubscriptions.Add(*manager, manager->CombatEnded, [this] { OnCombatEnded(); });
  // A fight that ends after the portal was entered must not write this level's quest
  // state into the next level's save.
  LevelController* level = LevelController::Instance();
  if (Portal* portal = level ? level->Portal.get() : nullptr)
    _levelSubscriptions.Add(*portal, portal->Entered, [this, portal] { OnPortalEntered(*portal); });
}

void QuestLog::OnPortalEntered(const Portal& portal) {
  // The portal raises its Interacted only after Entered: a quest waiting on the portal counts
  // the entry here, before the log stops listening.
  if (CurrentQuest && CurrentQuest->Type == Types::InteractiveObject) {
    auto it = _interactiveObjects.find(CurrentQuest->ObjectName);
    const QuestInteractiveObject* object = it != _interactiveObjects.end() ? it->second.get() : nullptr;
    // Only an object on the entered portal itself completes the quest. This has to run before
    // StopListening: completion moves the chain on and saves the new index, and once _stopped is
    // set Save writes nothing.
    if (object && object->gameObject() == portal.gameObject()) CheckQuestCompletion(true);
  }
  StopListening();
}

// ---- registration -----------------------------------------------------------------------

namespace {
template <class T>
bool RegisterIn(std::map<std::string, engine::Ref<T>>& map, T& marker, const char* kind) {
  auto it = map.find(marker.Name);
  // Only a live, different marker blocks the name. A dead reference is replaced, and registering
  // the same marker twice succeeds.
  if (it != map.end() && it->second && it->second.get() != &marker) {
    engine::Debug::LogError(std::string("A quest ") + kind + " named " + marker.Name + " is already registered!");
    return false;
  }
  map[marker.Name] = &marker;
  return true;
}
}  // namespace

bool QuestLog::Register(QuestEnemyTarget& target) { return RegisterIn(_enemyTargets, target, "enemy target"); }
bool QuestLog::Register(QuestInteractiveObject& object) { return RegisterIn(_interactiveObjects, object, "object"); }
bool QuestLog::Register(QuestLocation& location) { return RegisterIn(_questLocations, location, "location"); }

// ---- level start --------------------------------------------------------------------------

bool QuestLog::Initialize() {
  _stopped = false;
  CorvalleFramework::PlayerSave* save = CorvalleFramework::SaveMaster::PlayerSave();
  // -1 is "no quest yet"; anything below it is a damaged save and starts over as well.
  _index = std::max(save ? save->QuestLog.Index : -1, 0);
  const int advancement = save ? save->QuestLog.Advancement : 0;
  SubscribeLevelEvents();
  // The override is tested before the end of the chain, so it can run even when the chain's quests
  // are all done; ResumeChain then finishes the chain.
  if (HasOverrideQuest()) {
    Inventory* roster = inventory();
    if ((save && save->QuestLog.IsOverriding) || (roster && roster->CanRepairOneRobot())) {
      _isOverrindingQuest = true;
      CurrentQuest = _overrideQuest;
      InitializeQuest(advancement);
      return true;
    }
  }
  // A finished chain is saved as an index at or past the end, so with 5 quests an index of 5 runs
  // nothing and returns false.
  if (AllQuestsAreFinished()) return false;
  CurrentQuest = _quests[static_cast<std::size_t>(_index)];
  CorvalleFramework::AnalyticsService::QuestStarted(AnalyticsIndex());
  InitializeQuest(advancement);
  return true;
}

void QuestLog::StopListening() {
  _stopped = true;
  _questSubscriptions.Clear();
  _levelSubscriptions.Clear();
}

void QuestLog::OnDestroy() {
  _questSubscriptions.Clear();
  _levelSubscriptions.Clear();
}

// ---- setting up the current quest ---------------------------------------------------------

void QuestLog::InitializeQuest(int advancement) {
  _questSubscriptions.Clear();
  Quest* quest = CurrentQuest.get();
  if (!quest) {
    engine::Debug::LogError("Quest " + std::to_string(_index) + " of the quest log is missing!");
    Advancement.reset();
    return;
  }
  Currency* wallet = currency();
  Inventory* roster = inventory();
  Squad* players = squad();
  int start = advancement;
  // Set for quests whose start value is read from the level's present state, since that may
  // already meet the goal and no event need follow to finish the quest.
  bool checkNow = false;
  switch (quest->Type) {
    case Types::ReachMetal:
      // The wallet's present metal replaces the passed advancement. Fractions are dropped: 99.9
      // counts as 99, still short of 100.
      start = wallet ? static_cast<int>(std::floor(wallet->Metal())) : 0;
      checkNow = true;
      [[fallthrough]];
    case Types::GainMetal:
    case Types::SpendMetal:
      if (wallet) _questSubscriptions.Add(*wallet, wallet->Changed, [this](const auto& d) { OnMetalChanged(d); });
      break;
    case Types::Frags:
      if (CombatManager* manager = CombatManager::Instance())
        _questSubscriptions.Add(*manager, manager->Death, [this](Robot* r) { OnDeath(r); });
      break;
    case Types::SquadCount:
      start = players ? players->AliveCount() : 0;
      checkNow = true;
      if (players) _questSubscriptions.Add(*players, players->CountChanged, [this](int n) { OnSquadCountChanged(n); });
      break;
    case Types::Repair:
      if (roster) _questSubscriptions.Add(*roster, roster->RobotWasRepaired, [this](const auto&) { OnRobotRepaired(); });
      break;
    case Types::Upgrade:
      if (roster) _questSubscriptions.Add(*roster, roster->RobotWasUpgraded, [this](const auto&) { OnRobotUpgraded(); });
      break;
    case Types::NewRobot:
      if (roster) _questSubscriptions.Add(*roster, roster->NewRobotWasAdded, [this](const auto&) { OnRobotBought(); });
      break;
    case Types::RepairAll:
      if (roster) {
        start = static_cast<int>(roster->GetAliveItemRobots().size());
        // The goal is the whole roster, so Count is written into the quest object itself and
        // replaces whatever it held.
        quest->Count = roster->RobotsCount();
        _questSubscriptions.Add(*roster, roster->RobotWasRepaired, [this](const auto&) { OnRobotRepaired(); });
        _questSubscriptions.Add(*roster, roster->NewRobotWasAdded, [this](const auto&) { OnRobotBought(); });
      }
      checkNow = true;
      break;
    case Types::UpgradesCount:
      if (roster) {
        start = roster->GetUpgradesCount();
        _questSubscriptions.Add(*roster, roster->RobotWasUpgraded, [this](const auto&) { OnRobotUpgraded(); });
      }
      checkNow = true;
      break;
    case Types::Target: {
      // Only a live marker already registered under this name will do; otherwise an error is
      // logged and the quest gets no completion handler. Nothing is counted here: the target's
      // destruction completes the quest by force.
      auto it = _enemyTargets.find(quest->EnemyTargetName);
      QuestEnemyTarget* target = it != _enemyTargets.end() ? it->second.get() : nullptr;
      if (target) _questSubscriptions.Add(*target, target->TargetDestroyed, [this] { CheckQuestCompletion(true); });
      else engine::Debug::LogError("Unable to find quest enemy target named " + quest->EnemyTargetName + "!");
      break;
    }
    case Types::InteractiveObject: {
      auto it = _interactiveObjects.find(quest->ObjectName);
      QuestInteractiveObject* object = it != _interactiveObjects.end() ? it->second.get() : nullptr;
      if (object) _questSubscriptions.Add(*object, object->Interacted, [this] { CheckQuestCompletion(true); });
      else engine::Debug::LogError("Unable to find quest object named " + quest->ObjectName + "!");
      break;
    }
    case Types::Unknown:
      break;
  }
  switch (quest->Condition.Type) {
    case Conditions::MetalMin:
    case Conditions::MetalMax:
      if (wallet) _questSubscriptions.Add(*wallet, wallet->Changed, [this](const auto& d) { OnConditionMetal(d); });
      break;
    case Conditions::SquadMinCount:
      if (players) _questSubscriptions.Add(*players, players->CountChanged, [this](int n) { OnConditionSquad(n); });
      break;
    case Conditions::None:
      break;
  }
  Advancement = QuestAdvancement{CurrentQuest, start, _index};
  if (quest->UseLocation()) {
    auto it = _questLocations.find(quest->LocationName);
    if (it != _questLocations.end() && it->second) {
      CurrentLocation = it->second;
      QuestLocationEnabled.Raise(CurrentLocation.get());
    }
  }
  Save();
  QuestInitialized.Raise(*Advancement);
  // Runs last because it can finish the quest and set up the next one from inside this call. A
  // ReachMetal quest for 100 with 250 in the wallet raises QuestInitialized and then
  // QuestCompleted at once.
  if (checkNow) CheckQuestCompletion(false);
}

// ---- counting -----------------------------------------------------------------------------

void QuestLog::Progressed(bool saveFirst) {
  // Metal changes are saved before listeners hear of them, other progress after. The completion
  // check comes last, since it can replace the quest and the Advancement that the event reports.
  if (saveFirst) Save();
  QuestProgressed.Raise(*Advancement);
  if (!saveFirst) Save();
  CheckQuestCompletion(false);
}

void QuestLog::OnMetalChanged(const Currency::EventData& data) {
  if (!Advancement || !CurrentQuest) return;
  switch (CurrentQuest->Type) {
    case Types::ReachMetal:
      Advancement->Advancement = static_cast<int>(std::floor(data.Value));
      break;
    case Types::GainMetal:
      if (!data.Increased()) return CheckQuestCompletion(false);
      // Fractions are dropped per change, so two gains of 1.5 add 2, not 3.
      Advancement->Advancement += static_cast<int>(std::floor(data.Delta));
      break;
    case Types::SpendMetal:
      if (!data.Decreased()) return CheckQuestCompletion(false);
      Advancement->Advancement += static_cast<int>(std::floor(-data.Delta));
      break;
    default:
      return CheckQuestCompletion(false);
  }
  Progressed(true);
}

void QuestLog::OnDeath(Robot* robot) {
  if (!Advancement || !robot || robot->Faction != Factions::Enemy) return;
  ++Advancement->Advancement;
  Progressed();
}

void QuestLog::OnSquadCountChanged(int count) {
  // While an override runs or could begin, the count is left alone, so losses in a fight that
  // leads to a repair do not overwrite the advancement that OnCombatEnded keeps.
  if (!Advancement || _isOverrindingQuest || OverrideCouldBegin()) return;
  if (count == Advancement->Advancement) return;
  Advancement->Advancement = count;
  Progressed();
}

void QuestLog::OnRobotRepaired() {
  if (!Advancement || !CurrentQuest) return;
  if (CurrentQuest->Type == Types::RepairAll) {
    Inventory* roster = inventory();
    Advancement->Advancement = roster ? static_cast<int>(roster->GetAliveItemRobots().size()) : 0;
  } else {
    ++Advancement->Advancement;
  }
  Progressed();
}

void QuestLog::OnRobotBought() {
  if (!Advancement || !CurrentQuest) return;
  // A new robot raises the RepairAll goal as well as the advancement: 3 of 4 becomes 4 of 5 once
  // the roster counts 5.
  if (CurrentQuest->Type == Types::RepairAll)
    if (Inventory* roster = inventory()) CurrentQuest->Count = roster->RobotsCount();
  ++Advancement->Advancement;
  Progressed();
}

void QuestLog::OnRobotUpgraded() {
  if (!Advancement || !CurrentQuest) return;
  if (CurrentQuest->Type == Types::UpgradesCount) {
    Inventory* roster = inventory();
    Advancement->Advancement = roster ? roster->GetUpgradesCount() : 0;
  } else {
    ++Advancement->Advancement;
  }
  Progressed();
}

// ---- completion and the chain -------------------------------------------------------------

void QuestLog::CheckQuestCompletion(bool force) {
  if (!CurrentQuest || !Advancement) return;
  if (!force && !Advancement->IsOver()) return;
  if (CurrentQuest->OpenPortalOnCompletion) OpenPortal();
  CorvalleFramework::Haptics::PlayHaptic(engine::HapticPreset::LightImpact, false);
  UnsubscribeQuest();
  // An override stands outside the chain, so it leaves _index alone and reports no completion to
  // analytics. The flag is cleared first because ResumeChain leads to a Save that writes it.
  if (_isOverrindingQuest) {
    _isOverrindingQuest = false;
    ResumeChain();
    return;
  }
  // Sent before NextQuest moves _index on. With a start index of 10, the quest at index 2 is
  // reported as 13.
  CorvalleFramework::AnalyticsService::QuestCompleted(_index + _alanyticsStartIndex + 1);
  NextQuest();
}

void QuestLog::NextQuest() {
  ++_index;
  if (AllQuestsAreFinished()) return FinishChain();
  CurrentQuest = _quests[static_cast<std::size_t>(_index)];
  CorvalleFramework::AnalyticsService::QuestStarted(AnalyticsIndex());
  InitializeQuest(0);
}

void QuestLog::FinishChain() {
  CurrentQuest = nullptr;
  Advancement.reset();
  Save();
  AllQuestsFinished.Raise();
}

void QuestLog::UnsubscribeQuest() {
  if (QuestLocation* location = CurrentLocation.get()) {
    QuestLocationDisabled.Raise(location);
    CurrentLocation = nullptr;
  }
  // Raised for a jump and for an interruption by the override as well as for a finished quest, so
  // it marks the end of the quest's turn as current, not that its count was reached.
  if (Advancement) QuestCompleted.Raise(*Advancement);
  _questSubscriptions.Clear();
}

// NextQuest adds one, so _index is set one below the goal: 3 is stored as 2, and -5 becomes -1 and
// then 0. A goal past the end finishes the chain. A running override ends here too, without
// ResumeChain.
void QuestLog::Jump(int toIndex) {
  UnsubscribeQuest();
  _isOverrindingQuest = false;
  // A negative index in the data starts the chain over rather than reading before it.
  _index = std::max(toIndex, 0) - 1;
  NextQuest();
}

// The interrupted quest's condition was not listened to while the override ran, so it is tested
// here against present values. After a jump the quest starts from zero, otherwise from the kept
// advancement.
void QuestLog::ResumeChain() {
  if (AllQuestsAreFinished()) return FinishChain();
  const Quest* quest = _quests[static_cast<std::size_t>(_index)].get();
  bool jump = false;
  if (quest && quest->HasCondition()) {
    const Quest::JumpCondition& c = quest->Condition;
    Currency* wallet = currency();
    Inventory* roster = inventory();
    const float metal = wallet ? wallet->Metal() : 0.f;
    switch (c.Type) {
      // The limit itself belongs to MetalMax: with Count 100, metal of 100 jumps under MetalMax
      // but not under MetalMin, which needs less, such as 99.
      case Conditions::MetalMax: jump = metal >= static_cast<float>(c.Count); break;
      case Conditions::MetalMin: jump = metal < static_cast<float>(c.Count); break;
      case Conditions::SquadMinCount:
        jump = roster && static_cast<int>(roster->GetAliveItemRobots().size()) < c.Count;
        break;
      case Conditions::None: break;
    }
    if (jump) {
      _index = std::max(c.JumpToIndex, 0);
      if (AllQuestsAreFinished()) return FinishChain();
    }
  }
  CurrentQuest = _quests[static_cast<std::size_t>(_index)];
  InitializeQuest(jump ? 0 : _savedAdvancement);
}

// ---- jump conditions and the repair override ----------------------------------------------

bool QuestLog::OverrideCouldBegin() {
  Inventory* roster = inventory();
  return HasOverrideQuest() && _overrides < _maxOverridesPerSession && roster && roster->CanRepairOneRobot();
}

// Tells whether a purchase is the one the current quest asks for, so that paying for it does not
// set off the quest's own metal jump. In a NewRobot quest with MetalMin 50, buying a robot that
// takes metal from 60 to 20 keeps the quest, while a repair at the same price can jump.
bool QuestLog::IsOwnPurchase(CurrencyTypes type) const {
  switch (CurrentQuest ? CurrentQuest->Type : Types::Unknown) {
    case Types::SquadCount:
    case Types::NewRobot: return type == CurrencyTypes::BuyNewRobot;
    case Types::Repair:
    case Types::RepairAll: return type == CurrencyTypes::BuyRepair;
    case Types::Upgrade:
    case Types::UpgradesCount: return type == CurrencyTypes::BuyUpgrade;
    default: return false;
  }
}

void QuestLog::OnConditionMetal(const Currency::EventData& data) {
  if (!CurrentQuest) return;
  // The jump waits while an override could begin; ResumeChain tests the condition again after one.
  if (!_isOverrindingQuest && OverrideCouldBegin()) return;
  if (IsOwnPurchase(data.Type)) return;
  const Quest::JumpCondition& c = CurrentQuest->Condition;
  const float limit = static_cast<float>(c.Count);
  if ((c.Type == Conditions::MetalMax && data.Value >= limit) || (c.Type == Conditions::MetalMin && data.Value < limit))
    Jump(c.JumpToIndex);
}

void QuestLog::OnConditionSquad(int count) {
  if (!CurrentQuest) return;
  const Quest::JumpCondition& c = CurrentQuest->Condition;
  if (count < c.Count) Jump(c.JumpToIndex);
}

void QuestLog::OnCombatEnded() {
  if (_stopped || AllQuestsAreFinished() || _isOverrindingQuest || !OverrideCouldBegin()) return;
  // Taken before InitializeQuest replaces Advancement. _index stays on the interrupted quest,
  // which is how ResumeChain finds it.
  _savedAdvancement = Advancement ? Advancement->Advancement : 0;
  UnsubscribeQuest();
  // Set before InitializeQuest, whose Save writes the flag so that a later Initialize returns to
  // the override.
  _isOverrindingQuest = true;
  ++_overrides;
  CurrentQuest = _overrideQuest;
  InitializeQuest(0);
}

// ---- save -----------------------------------------------------------------------------------

void QuestLog::Save() {
  if (!_autoSave || _stopped) return;
  CorvalleFramework::PlayerSave* save = CorvalleFramework::SaveMaster::PlayerSave();
  if (!save) return;
  // Advancement belongs to whichever quest is current, so during an override the save holds the
  // chain's index beside the override's count.
  save->QuestLog.Index = _index;
  save->QuestLog.Advancement = Advancement ? Advancement->Advancement : 0;
  save->QuestLog.IsOverriding = _isOverrindingQuest;
  save->Save();
}

bool QuestLog::HasCurrentLocation() const { return static_cast<bool>(CurrentLocation); }

std::string QuestLog::GetAdvancementString() const {
  if (!CurrentQuest || !Advancement || !CurrentQuest->HasCount()) return "";
  return CurrentQuest->CountString(Advancement->Advancement);
}

}  // namespace Gravelmarch
