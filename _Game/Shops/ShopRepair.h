#pragma once
#include "_Game/Shops/ShopStation.h"
#include "_Game/Tools/Subscriptions.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

// Revives the next dead robot of the roster on its pad; open while a robot can be repaired.
class ShopRepair : public ShopStation {
  GM_OBJECT(ShopRepair, ShopStation)
 public:
  static constexpr float REPAIR_DELAY = 0.5f;

  void Initialize();
  void Refresh();

 protected:
  void OnPurchase() override;

 private:
  engine::Routine Repairing();

  Subscriptions _rosterSubscriptions;
  engine::RoutineHandle _repair;
};

}  // namespace Gravelmarch
