#pragma once
#include "_Game/Shops/PayZone.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Animator.h"

namespace CorvalleFramework {
class PlayerSave;
}

namespace Gravelmarch {

class Inventory;
class ShopPrices;
class Squad;

// What the robot shop, the repair station and the upgrade station share: the pay zone, the
// pad and use points, the animator and the two effects, and the level parts they serve.
class ShopStation : public engine::Behaviour {
  GM_OBJECT(ShopStation, engine::Behaviour)
 public:
  static constexpr const char* USE = "Use";
  static constexpr const char* CLOSED = "Closed";

  engine::Ref<PayZone> _payZone;
  engine::Ref<engine::Transform> _spawnPoint;
  engine::Ref<engine::Transform> _usePoint;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::GameObject> _useFx;
  engine::Ref<engine::GameObject> _revealFx;

  void OnDestroy() override;

 protected:
  void SubscribePurchase();
  virtual void OnPurchase() = 0;
  void SetClosed(bool closed);
  void SetZoneActive(bool active);
  void Trigger(const char* name);
  void SpawnUseFx();
  void SpawnRevealFx();
  // The player save written now (a delivery, repair or upgrade has landed).
  static void WriteSave();
  static CorvalleFramework::PlayerSave* save();
  Gravelmarch::Inventory* inventory();
  const ShopPrices* prices();
  Squad* playerSquad();

 private:
  engine::Ref<PayZone> _subscribedZone;
  engine::EventToken _usedToken = 0;
};

}  // namespace Gravelmarch
