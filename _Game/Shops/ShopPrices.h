#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/Robots.h"

namespace Gravelmarch {

// The shops' price list. Every price is the base price times the remote price factor,
// rounded to the nearest integer (ties to even) and then down to tens.
class ShopPrices : public engine::Asset {
  GM_OBJECT(ShopPrices, engine::Asset)
 public:
  struct RobotShopItem {
    GM_RECORD(RobotShopItem, engine::NoBase)
   public:
    Robots Robot = Robots::Unknown;
    int Price = 0;
  };

  std::vector<RobotShopItem> _prices;
  int _upgradePricePerOnce = 900;
  int _repairPrice = 200;
  // Remotely configured under "PriceFactor"; only finite values above 0 are used.
  static inline float _priceFactor = 1.f;

  // The first entry of that type; a type without one costs 0 after an error.
  int Price(Robots robot) const;
  // With `count` upgrades already bought in this level.
  int GetUpgradePrice(int count) const;
  int RepairPrice() const;

  // The factor in use: `_priceFactor`, or 1 (with a warning) when it is not a finite value above 0.
  static double Factor();
  // base x factor, rounded half to even, down to tens, within the integer range.
  static int Apply(double basePrice);
};

}  // namespace Gravelmarch
