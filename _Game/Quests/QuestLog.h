#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "_Game/Level/Currency.h"
#include "_Game/Quests/Quest.h"
#include "_Game/Tools/Subscriptions.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "framework/ItemRobot.h"

namespace Gravelmarch {

class Inventory;
class Squad;
class Robot;
class CombatManager;
class QuestLocation;
class QuestEnemyTarget;
class QuestInteractiveObject;
class Portal;

// The level's quest chain: keeps the current quest and its advancement, listens only to
// what that quest counts, reports quests as analytics progressions and keeps its state in
// the player save. Once per level a fight that leaves a robot to repair interrupts the
// chain with the repair quest.
class QuestLog : public engine::Behaviour {
  GM_OBJECT(QuestLog, engine::Behaviour)
 public:
  struct QuestAdvancement {
    engine::Ref<Gravelmarch::Quest> Quest;
    int Advancement = 0;
    int QuestIndex = -1;

    float Progress() const;
    bool IsOver() const;
    std::pair<int, int> Figures() const;
  };

  int _alanyticsStartIndex = 0;
  std::vector<engine::Ref<Quest>> _quests;
  engine::Ref<Quest> _overrideQuest;
  int _maxOverridesPerSession = 1;
  bool _autoSave = true;

  engine::Event<> AllQuestsFinished;
  engine::Event<const QuestAdvancement&> QuestProgressed;
  engine::Event<const QuestAdvancement&> QuestCompleted;
  engine::Event<const QuestAdvancement&> QuestInitialized;
  engine::Event<QuestLocation*> QuestLocationEnabled;
  engine::Event<QuestLocation*> QuestLocationDisabled;

  // The level controller's quest log, or none.
  static QuestLog* OfLevel();

  // Level start: true when a quest runs.
  bool Initialize();
  // False (with an error) when a marker of that kind and name is already registered.
  bool Register(QuestEnemyTarget& target);
  bool Register(QuestInteractiveObject& object);
  bool Register(QuestLocation& location);
  // After the portal is entered: no more counting, no more saving.
  void StopListening();

  std::string GetAdvancementString() const;
  int AnalyticsIndex() const { return _alanyticsStartIndex + _index + 1; }
  bool HasCurrentQuest() const { return static_cast<bool>(CurrentQuest); }
  bool HasOverrideQuest() const { return static_cast<bool>(_overrideQuest); }
  bool HasCurrentLocation() const;
  bool AllQuestsAreFinished() const { return _index >= static_cast<int>(_quests.size()); }
  bool IsOverridingQuest() const { return _isOverrindingQuest; }
  int Index() const { return _index; }
  int Overrides() const { return _overrides; }

  engine::Ref<Gravelmarch::Quest> CurrentQuest;
  std::optional<QuestAdvancement> Advancement;
  engine::Ref<QuestLocation> CurrentLocation;

  void OnDestroy() override;

 private:
  void InitializeQuest(int advancement);
  void CheckQuestCompletion(bool force);
  void NextQuest();
  void FinishChain();
  void ResumeChain();
  void UnsubscribeQuest();
  void Jump(int toIndex);
  void Progressed(bool saveFirst = false);
  void Save();
  bool OverrideCouldBegin();
  bool IsOwnPurchase(Currency::EventData::Types type) const;

  void OnMetalChanged(const Currency::EventData& data);
  void OnConditionMetal(const Currency::EventData& data);
  void OnConditionSquad(int count);
  void OnDeath(Robot* robot);
  void OnSquadCountChanged(int count);
  void OnRobotRepaired();
  void OnRobotBought();
  void OnRobotUpgraded();
  void OnCombatEnded();
  void OnPortalEntered(const Portal& portal);

  Gravelmarch::Currency* currency();
  Gravelmarch::Inventory* inventory();
  Squad* squad();
  void OpenPortal();
  void SubscribeLevelEvents();

  int _index = -1;
  int _overrides = 0;
  bool _isOverrindingQuest = false;
  int _savedAdvancement = 0;
  bool _stopped = false;

  std::map<std::string, engine::Ref<QuestLocation>> _questLocations;
  std::map<std::string, engine::Ref<QuestEnemyTarget>> _enemyTargets;
  std::map<std::string, engine::Ref<QuestInteractiveObject>> _interactiveObjects;

  engine::Ref<Gravelmarch::Currency> m_currency;
  engine::Ref<Gravelmarch::Inventory> m_inventory;
  engine::Ref<Squad> m_squad;
  Subscriptions _questSubscriptions;  // made by the current quest and its jump condition
  Subscriptions _levelSubscriptions;  // fight end and portal entry
};

}  // namespace Gravelmarch
