#pragma once
#include "_Game/Shops/ShopStation.h"
#include "_Game/Tools/Subscriptions.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

class Robot;

// Pulls the lowest-level upgradable robot onto its pad and moves it one step up the upgrade
// chain; each upgrade bought in a level costs one step more.
class ShopUpgrade : public ShopStation {
  GM_OBJECT(ShopUpgrade, ShopStation)
 public:
  static constexpr float ROBOT_DELAY = 0.5f;

  void Initialize();
  void Refresh();
  // For the upgrades already bought in this level.
  int UpgradePrice();
  bool IsUpgrading() const { return _upgrade.IsRunning(); }

 protected:
  void OnPurchase() override;

 private:
  engine::Routine Upgrading(engine::Ref<Robot> robot);

  Subscriptions _rosterSubscriptions;
  engine::RoutineHandle _upgrade;
};

}  // namespace Gravelmarch
