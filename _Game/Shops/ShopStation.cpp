/*
 * Shared base of the shop stations: it connects the pay zone's Used event to the derived class's
 * OnPurchase and offers helpers for the animator, the effects, the save and the level's objects. A
 * derived station calls SubscribePurchase during its own setup; OnDestroy ends the subscription.
 * The helpers do nothing, or return null, when a reference they check is not set.
 */
#include "_Game/Shops/ShopStation.h"

#include "_Game/Level/Inventory.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Shops/ShopPrices.h"
#include "_Game/Squads/Squad.h"
#include "_Game/Tools/GamePool.h"
#include "framework/PlayerSave.h"
#include "framework/SaveMaster.h"

namespace Gravelmarch {

GM_REGISTER(ShopStation, "Gravelmarch.ShopStation") {
  t.Field("_payZone", &ShopStation::_payZone);
  t.Field("_spawnPoint", &ShopStation::_spawnPoint);
  t.Field("_usePoint", &ShopStation::_usePoint);
  t.Field("_animator", &ShopStation::_animator);
  t.Field("_useFx", &ShopStation::_useFx);
  t.Field("_revealFx", &ShopStation::_revealFx);
}

void ShopStation::SubscribePurchase() {
  PayZone* zone = _payZone.get();
  // Makes repeated calls harmless: a second subscription would run OnPurchase twice for one use.
  if (!zone || _subscribedZone) return;
  _subscribedZone = zone;
  _usedToken = zone->Used.Subscribe([this](Usable*) { OnPurchase(); });
}

// Unsubscribes from the zone remembered at subscription, which stays the right one even if
// _payZone has been reassigned since.
void ShopStation::OnDestroy() {
  if (PayZone* zone = _subscribedZone.get()) zone->Used.Unsubscribe(_usedToken);
}

void ShopStation::SetClosed(bool closed) {
  if (engine::Animator* animator = _animator.get()) animator->SetBool(CLOSED, closed);
}

// Switches the zone's whole game object, unlike PayZone::SetIsEnabled, which switches its collider
// and usability.
void ShopStation::SetZoneActive(bool active) {
  if (PayZone* zone = _payZone.get()) zone->gameObject()->SetActive(active);
}

void ShopStation::Trigger(const char* name) {
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(name);
}

namespace {
// Effects are optional: without a prefab, a place or a pool, nothing is spawned.
void SpawnAt(engine::GameObject* fx, engine::Transform* at) {
  if (!fx || !at) return;
  if (CorvalleTools::Core::Pool* pool = GamePool::Get()) pool->Create(*fx, at->position(), at->rotation());
}
}  // namespace

void ShopStation::SpawnUseFx() { SpawnAt(_useFx.get(), _usePoint.get()); }
void ShopStation::SpawnRevealFx() { SpawnAt(_revealFx.get(), _spawnPoint.get()); }

CorvalleFramework::PlayerSave* ShopStation::save() { return CorvalleFramework::SaveMaster::PlayerSave(); }

void ShopStation::WriteSave() {
  if (CorvalleFramework::PlayerSave* s = save()) s->Save();
}

// Looked up through the level on each call instead of being stored, so callers get the current
// level's object and must handle null.
Inventory* ShopStation::inventory() {
  LevelController* level = LevelController::Instance();
  return level ? level->Inventory.get() : nullptr;
}

const ShopPrices* ShopStation::prices() {
  LevelController* level = LevelController::Instance();
  return level ? level->ShopPrices.get() : nullptr;
}

// Each link from level to player to squad may be absent, and the first gap gives null.
Squad* ShopStation::playerSquad() {
  LevelController* level = LevelController::Instance();
  PlayerCharacter* player = level ? level->PlayerCharacter.get() : nullptr;
  return player ? player->Squad.get() : nullptr;
}

}  // namespace Gravelmarch
