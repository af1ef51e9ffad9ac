/*
 * Runs a queue of robots in which the one on offer has already been taken out and sits in
 * _forSale. A purchase pays, remembers the robot in _next and starts the Delivering routine, which
 * waits, adds it to the roster, advances the saved index and offers the next one. When nothing is
 * left to offer, the station closes.
 */
#include "_Game/Shops/ShopRobots.h"

#include <algorithm>

#include "_Game/Level/Inventory.h"
#include "_Game/Shops/ShopPrices.h"
#include "engine/core/Debug.h"
#include "framework/PlayerSave.h"

namespace Gravelmarch {

GM_REGISTER(ShopRobots, "Gravelmarch.ShopRobots") { t.Field("_stock", &ShopRobots::_stock); }

void ShopRobots::Initialize() {
  _stockQueue.clear();
  CorvalleFramework::PlayerSave* s = save();
  int index = s ? s->Shop.NewRobotIndex : 0;
  if (index < 0) {
    engine::Debug::LogWarning("[Save] New robot index " + std::to_string(index) + " read as 0");
    index = 0;
  }
  // An index at or past the end means everything is sold, so the station closes without
  // subscribing to purchases. With five robots in stock and an index of 2, the last three are
  // queued.
  if (index >= static_cast<int>(_stock.size())) return Close();
  _stockQueue.assign(_stock.begin() + index, _stock.end());
  SubscribePurchase();
  NextSale();
  // NextSale has just set the price; it is passed back in unchanged so that the zone can subscribe
  // to the wallet and enable itself.
  if (PayZone* zone = _payZone.get()) zone->Initialize(zone->Price());
}

bool ShopRobots::NextSale() {
  if (_stockQueue.empty()) return false;
  _forSale = _stockQueue.front();
  _stockQueue.pop_front();
  const ShopPrices* list = prices();
  if (PayZone* zone = _payZone.get()) zone->SetPrice(list ? list->Price(_forSale) : 0);
  return true;
}

void ShopRobots::OnPurchase() {
  // One purchase at a time: a second one would cut the first short after its payment.
  if (_delivery.IsRunning()) return;
  PayZone* zone = _payZone.get();
  if (!zone) return;
  // Disabled before paying, so a wallet change caused by the payment cannot re-arm the zone. A
  // failed payment enables it again.
  zone->SetIsEnabled(false);
  if (!zone->Pay(Currency::EventData::Types::BuyNewRobot)) {
    zone->SetIsEnabled(true);
    return;
  }
  Trigger(USE);
  _next = _forSale;
  StopRoutine(_delivery);
  _delivery = StartRoutine(Delivering());
}

engine::Routine ShopRobots::Delivering() {
  co_await engine::WaitForSeconds(ROBOT_DELAY);
  Deliver();
  // The new roster entry and the sale index reach the file together.
  if (CorvalleFramework::PlayerSave* s = save()) s->Shop.IncrementNewRobotIndex(true);
  SpawnUseFx();
  if (!NextSale()) Close();
  _delivery = {};
}

void ShopRobots::Deliver() {
  // The robot being delivered is no longer in the queue, so this enables the zone only if another
  // one follows.
  if (PayZone* zone = _payZone.get()) zone->SetIsEnabled(HasStockLeft());
  engine::Transform* at = _spawnPoint ? _spawnPoint.get() : transform();
  if (Inventory* roster = inventory()) roster->NewRobot(_next, at->position(), at->rotation());
  SpawnRevealFx();
}

void ShopRobots::Close() {
  SetZoneActive(false);
  SetClosed(true);
}

}  // namespace Gravelmarch
