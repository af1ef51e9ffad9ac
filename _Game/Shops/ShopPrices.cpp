/*
 * Turns the base prices of the asset into the prices charged. Price, GetUpgradePrice and
 * RepairPrice all pass through Apply, which multiplies by Factor, so a change of the shared
 * _priceFactor shows at the next read and no result is cached.
 */
#include "_Game/Shops/ShopPrices.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "framework/RemoteConfigs/RemoteConfigAttribute.h"

namespace Gravelmarch {

GM_REGISTER(ShopPrices::RobotShopItem, "Gravelmarch.ShopPrices.RobotShopItem") {
  t.Field("Robot", &RobotShopItem::Robot);
  t.Field("Price", &RobotShopItem::Price);
}

GM_REGISTER(ShopPrices, "Gravelmarch.ShopPrices") {
  t.Field("_prices", &ShopPrices::_prices);
  t.Field("_upgradePricePerOnce", &ShopPrices::_upgradePricePerOnce);
  t.Field("_repairPrice", &ShopPrices::_repairPrice);
  t.StaticField("_priceFactor", &ShopPrices::_priceFactor)
      .Attr(CorvalleTools::RemoteConfigs::RemoteConfigAttribute::kName,
            CorvalleTools::RemoteConfigs::RemoteConfigAttribute("PriceFactor", "Multiply all prices by this factor")
                .ToJson());
}

double ShopPrices::Factor() {
  const float f = _priceFactor;
  if (std::isfinite(f) && f > 0.f) return f;
  // A remote value of 0, a negative one or nonsense would make everything free or unpayable.
  // Warned once per value, as prices are read on every refresh.
  static std::string warnedFor;
  // The text is compared instead of the number because NaN is not equal even to itself and would
  // warn on every read.
  if (std::string text = std::to_string(f); text != warnedFor) {
    warnedFor = text;
    engine::Debug::LogWarning("PriceFactor " + text + " is not a finite value above 0; using 1.0");
  }
  return 1.0;
}

// Rounding comes before the cut to tens because the factor is a float: 200 times 1.15 is slightly
// below 230, and cutting directly would give 220 instead of 230.
int ShopPrices::Apply(double basePrice) {
  const double rounded = std::nearbyint(basePrice * Factor());  // ties to even in the default rounding mode
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Clamped before the cast, since converting a double outside the int range is undefined.
  const int clamped = rounded <= lo ? std::numeric_limits<int>::min()
                      : rounded >= hi ? std::numeric_limits<int>::max()
                                      : static_cast<int>(rounded);
  return clamped / 10 * 10;
}

int ShopPrices::Price(Robots robot) const {
  for (const RobotShopItem& item : _prices)
    if (item.Robot == robot) return Apply(item.Price);
  engine::Debug::LogError("Unable to find price for " + ToString(robot) + "!");
  return 0;
}

// Grows linearly: at factor 1 and 900 per step, count 0 costs 900 and count 2 costs 2700. The
// product is computed in double so a large count cannot overflow an int, and a negative count is
// treated as 0.
int ShopPrices::GetUpgradePrice(int count) const {
  return Apply(static_cast<double>(_upgradePricePerOnce) * (static_cast<double>(std::max(count, 0)) + 1.0));
}

int ShopPrices::RepairPrice() const { return Apply(_repairPrice); }

}  // namespace Gravelmarch
