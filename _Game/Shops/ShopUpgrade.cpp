/*
 * Sells upgrades one at a time: a purchase at the pay zone picks the next upgradable robot, takes
 * the payment and starts a routine that draws the robot onto the pad before the roster changes it.
 * Refresh derives price and open state from the save, the roster and the running routine, so it is
 * called after each change to them. The _upgrade handle is the shared state that keeps the zone
 * shut while a robot is on its way. Initialize has to run first, as it subscribes to purchases.
 */
#include "_Game/Shops/ShopUpgrade.h"

#include "_Game/Level/Inventory.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Shops/ShopPrices.h"
#include "_Game/Squads/Squad.h"
#include "engine/core/Debug.h"
#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"
#include "framework/PlayerSave.h"
#include "motion/QxTools/CurveTool.h"

namespace Gravelmarch {

GM_REGISTER(ShopUpgrade, "Gravelmarch.ShopUpgrade") {}

int ShopUpgrade::UpgradePrice() {
  // Without a price list the price is 0; without a save the first step's price is used.
  const ShopPrices* list = prices();
  CorvalleFramework::PlayerSave* s = save();
  return list ? list->GetUpgradePrice(s ? s->Shop.UpgradesCount : 0) : 0;
}

void ShopUpgrade::Initialize() {
  SubscribePurchase();
  if (PayZone* zone = _payZone.get()) zone->Initialize(UpgradePrice());
  if (Inventory* roster = inventory()) {
    // Emptied before adding, so that running Initialize again starts from a fresh set of handlers.
    _rosterSubscriptions.Clear();
    _rosterSubscriptions.Add(*roster, roster->NewRobotWasAdded, [this](const auto&) { Refresh(); });
    _rosterSubscriptions.Add(*roster, roster->RobotDied, [this](const auto&) { Refresh(); });
  }
  Refresh();
}

void ShopUpgrade::Refresh() {
  PayZone* zone = _payZone.get();
  if (zone) zone->SetPrice(UpgradePrice());
  Inventory* roster = inventory();
  const bool open = roster && roster->CanUpgradeOneRobot() && !IsUpgrading();
  if (zone) zone->SetIsEnabled(open);
  SetZoneActive(open);
  SetClosed(!open);
}

void ShopUpgrade::OnPurchase() {
  // One purchase at a time: a second one would cut the first short after its payment.
  if (_upgrade.IsRunning()) return;
  PayZone* zone = _payZone.get();
  Inventory* roster = inventory();
  Squad* squad = playerSquad();
  if (!zone || !roster) return;
  // Nothing is paid unless a robot is there to be upgraded.
  Robot* candidate = squad ? squad->GetRobot(roster->GetNextUpgradableRobotIndex()) : nullptr;
  if (!candidate || candidate->IsDead()) return Refresh();
  SpawnUseFx();
  zone->SetIsEnabled(false);
  // A refused payment goes through Refresh, which reopens the zone disabled just above.
  if (!zone->Pay(Currency::EventData::Types::BuyUpgrade)) return Refresh();
  StopRoutine(_upgrade);
  _upgrade = StartRoutine(Upgrading(candidate));
  if (CorvalleFramework::PlayerSave* s = save()) s->Shop.IncrementUpgradesCount(true);
}

engine::Routine ShopUpgrade::Upgrading(engine::Ref<Robot> robot) {
  robot->PauseControllers();
  engine::Transform* body = robot->transform();
  engine::Transform* pad = _spawnPoint ? _spawnPoint.get() : transform();
  const engine::Vector3 start = body->position();
  const engine::Quaternion startRotation = body->rotation();
  const engine::AnimationCurve ease = QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::Ease);
  auto vanished = [&robot] { return !robot || robot->IsDead() || !robot->gameObject()->activeInHierarchy(); };
  for (float t = 0.f; t < ROBOT_DELAY; t += engine::Time::fixedDeltaTime()) {
    co_await engine::WaitForFixedUpdate{};
    if (vanished()) {
      engine::Debug::LogWarning("The robot to upgrade is gone; the upgrade is cancelled");
      // Cleared before Refresh, which would otherwise still see an upgrade running and keep the
      // station closed.
      _upgrade = {};
      Refresh();
      co_return;
    }
    // The factor 2 stretches the 0.5 seconds of ROBOT_DELAY over the curve's 0 to 1: at t = 0.25
    // the curve is read at 0.5. Changing ROBOT_DELAY means changing this factor too.
    const float a = ease.Evaluate(2.f * t);
    body->SetPosition(start + a * (pad->position() - start));
    body->SetRotation(engine::Quat::Slerp(startRotation, pad->rotation(), a));
  }
  // The last pass runs with t still below ROBOT_DELAY, so the pose is set exactly here.
  body->SetPosition(pad->position());
  body->SetRotation(pad->rotation());
  Trigger(USE);
  Inventory* roster = inventory();
  const Robots before = robot->Type;
  if (roster) roster->UpgradeNextRobot();
  // Without a body for the next type the robot stays as it was, and walks again.
  if (Robot* same = robot.get(); same && same->Type == before && same->gameObject()->activeInHierarchy())
    same->UnpauseControllers();
  SpawnRevealFx();
  _upgrade = {};
  Refresh();
  WriteSave();
}

}  // namespace Gravelmarch
