#include "_Game/Shops/ShopRepair.h"

#include "_Game/Level/Inventory.h"
#include "_Game/Shops/ShopPrices.h"

namespace Gravelmarch {

GM_REGISTER(ShopRepair, "Gravelmarch.ShopRepair") {}

void ShopRepair::Initialize() {
  SubscribePurchase();
  const ShopPrices* list = prices();
  if (PayZone* zone = _payZone.get()) zone->Initialize(list ? list->RepairPrice() : 0);
  if (Inventory* roster = inventory()) {
    _rosterSubscriptions.Clear();
    _rosterSubscriptions.Add(*roster, roster->RobotDied, [this](const auto&) { Refresh(); });
    _rosterSubscriptions.Add(*roster, roster->RobotWasRepaired, [this](const auto&) { Refresh(); });
  }
  Refresh();
}

void ShopRepair::Refresh() {
  Inventory* roster = inventory();
  const bool open = roster && roster->CanRepairOneRobot();
  SetZoneActive(open);
  if (PayZone* zone = _payZone.get()) zone->SetIsEnabled(open);
  SetClosed(!open);
}

void ShopRepair::OnPurchase() {
  // One purchase at a time: a second one would cut the first short after its payment.
  if (_repair.IsRunning()) return;
  PayZone* zone = _payZone.get();
  if (!zone) return;
  zone->SetIsEnabled(false);
  zone->SetDelayPercent(0.f);
  SetZoneActive(false);
  if (!zone->Pay(Currency::EventData::Types::BuyRepair)) return Refresh();
  SpawnUseFx();
  Trigger(USE);
  StopRoutine(_repair);
  _repair = StartRoutine(Repairing());
}

engine::Routine ShopRepair::Repairing() {
  co_await engine::WaitForSeconds(REPAIR_DELAY);
  SpawnRevealFx();
  engine::Transform* at = _spawnPoint ? _spawnPoint.get() : transform();
  if (Inventory* roster = inventory()) roster->RepairNextRobot(at->position(), at->rotation());
  // When a full or automatic repair came first there is nothing left to revive, and no
  // roster event reopens the station: refresh it here either way.
  Refresh();
  WriteSave();
  _repair = {};
}

}  // namespace Gravelmarch
