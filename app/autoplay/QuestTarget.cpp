#include "app/autoplay/QuestTarget.h"

#include <tuple>

#include "_Game/Level/Inventory.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Quests/QuestEnemyTarget.h"
#include "_Game/Quests/QuestLocation.h"
#include "_Game/Quests/QuestLog.h"
#include "_Game/Shops/PayZone.h"
#include "_Game/Shops/ShopRepair.h"
#include "_Game/Shops/ShopRobots.h"
#include "_Game/Squads/Squad.h"
#include "_Game/Squads/SquadSpawner.h"
#include "_Game/Zones/AttackUseZone.h"
#include "_Game/Zones/AttackZone.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"

namespace Autoplay {

namespace {

int SpawnedSize(const Gravelmarch::Squad& squad) {
  const auto* spawner = squad.GetComponent<Gravelmarch::SquadSpawner>();
  return spawner ? spawner->Count() : squad.Count();
}

// The use zone of the smallest enemy squad (as spawned: a destroyed one, its zone switched off, comes back), the
// nearest among equals: where metal is earned with the least risk.
using Fights = std::vector<engine::Ref<Gravelmarch::AttackZone>>;

std::optional<engine::Vector3> WeakestFight(const Fights& fights, engine::Vector3 from) {
  std::optional<engine::Vector3> best;
  std::tuple<int, float> bestKey{0, 0.f};
  for (const engine::Ref<Gravelmarch::AttackZone>& ref : fights) {
    const Gravelmarch::AttackZone* zone = ref.get();
    if (!zone) continue;
    const Gravelmarch::Squad* squad = zone->Squad.get();
    const Gravelmarch::AttackUseZone* use = zone->_useZone.get();
    if (!squad || !use) continue;
    const engine::Vector3 at = use->transform()->position();
    const engine::Vector3 d = at - from;
    const std::tuple<int, float> key{SpawnedSize(*squad), engine::Vec::Dot(d, d)};
    if (!best || key < bestKey) {
      best = at;
      bestKey = key;
    }
  }
  return best;
}

bool Usable(const Gravelmarch::PayZone* pay) { return pay && pay->IsEnabled(); }

// A pay zone to use, or the metal to earn for it.
std::optional<engine::Vector3> PayOrEarn(const Gravelmarch::PayZone& pay, const Fights& fights, engine::Vector3 from) {
  if (pay.IsEnabled() && !pay.CanAfford())
    if (auto fight = WeakestFight(fights, from)) return fight;
  return pay.transform()->position();
}

const Gravelmarch::PayZone* PayZoneOf(const Gravelmarch::ShopStation* station) {
  return station ? station->_payZone.get() : nullptr;
}

// Before a fight against a quest's target: the squad brought up until it outnumbers the target
// (as spawned), by repairs first, then purchases, earning the metal on the way. None when ready
// (or when the shops have nothing left to offer).
std::optional<engine::Vector3> Strengthen(Gravelmarch::LevelController& level,
                                          const Gravelmarch::QuestLocation& location, const Fights& fights,
                                          engine::Vector3 from) {
  Gravelmarch::QuestEnemyTarget* target = location.GetComponent<Gravelmarch::QuestEnemyTarget>();
  Gravelmarch::Squad* enemy = target ? target->Squad() : nullptr;
  Gravelmarch::Inventory* roster = level.Inventory.get();
  if (!enemy || !roster) return std::nullopt;
  if (static_cast<int>(roster->GetAliveItemRobots().size()) > SpawnedSize(*enemy)) return std::nullopt;
  if (const auto* repair = PayZoneOf(level.ShopRepair.get()); Usable(repair) && roster->HasDeadItemRobot())
    return PayOrEarn(*repair, fights, from);
  const Gravelmarch::ShopRobots* shop = level.ShopRobots.get();
  if (const auto* buy = PayZoneOf(shop); Usable(buy) && shop->HasStockLeft()) return PayOrEarn(*buy, fights, from);
  return std::nullopt;
}

}  // namespace

std::optional<engine::Vector3> QuestStandPoint(Gravelmarch::LevelController& level, const Fights& fights,
                                               engine::Vector3 from) {
  const Gravelmarch::QuestLog* log = level.QuestLog.get();
  const Gravelmarch::QuestLocation* location = log ? log->CurrentLocation.get() : nullptr;
  const Gravelmarch::Quest* quest = log ? log->CurrentQuest.get() : nullptr;
  if (!location || !quest) return std::nullopt;
  // A zone still hidden (an attack zone far from the player) shows when the player comes near.
  auto* zone = location->GetComponentInChildren<Gravelmarch::Usable>(true);
  if (auto* pay = dynamic_cast<const Gravelmarch::PayZone*>(zone)) return PayOrEarn(*pay, fights, from);
  if (quest->Type == Gravelmarch::Quest::Types::Target)
    if (auto prepare = Strengthen(level, *location, fights, from)) return prepare;
  if (zone) return zone->transform()->position();
  if (engine::Transform* point = location->NearestPoint(from)) return point->position();
  return std::nullopt;
}

}  // namespace Autoplay
