/*
 * Checks how a price comes from a table entry, an upgrade count or the repair default, multiplied
 * by one static factor and rounded to tens. The tests write the table and factor directly and read
 * the result through the public getters. Because the factor is shared by all ShopPrices objects,
 * tests that change it hold a guard that restores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "_Game/Shops/ShopPrices.h"
#include "engine/core/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Engine.h"

using namespace Gravelmarch;

namespace {
// Puts the factor back to 1 when the test leaves its scope, also after a failed ASSERT. Otherwise
// the next test would start with the last factor tried.
struct FactorGuard {
  ~FactorGuard() { ShopPrices::_priceFactor = 1.f; }
};
}  // namespace

TEST(ShopPrices, RoundingTableWithFactors) {
  engine::Engine eng;
  FactorGuard guard;
  auto* prices = engine::Asset::Create<ShopPrices>("Prices");
  struct Case {
    float factor;
    int base;
    int price;
  };
  // The product becomes a whole number first, then its last digit is dropped: 900 x 1.15 = 1035
  // gives 1030, and 2019 x 0.5 = 1009.5 gives 1010. An oversized product stops at the largest
  // multiple of ten an int holds.
  const std::vector<Case> cases = {
      {1.15f, 900, 1030}, {1.f, 205, 200}, {1.f, 1035, 1030}, {1.f, 9, 0},   {0.5f, 2019, 1010},
      {1.5f, 45, 60},     {2.f, 0, 0},     {0.5f, 17, 0},      {1.2f, 60, 70}, {1e9f, 900, 2147483640},
  };
  for (const Case& c : cases) {
    ShopPrices::_priceFactor = c.factor;
    prices->_prices = {{}};
    prices->_prices[0].Robot = Robots::B01;
    prices->_prices[0].Price = c.base;
    EXPECT_EQ(prices->Price(Robots::B01), c.price) << c.factor << " x " << c.base;
  }
}

// Upgrade n costs (n + 1) x 900, so index 0 is the first upgrade.
TEST(ShopPrices, UpgradeAndRepairPricesWithTheConstructionDefaults) {
  engine::Engine eng;
  auto* prices = engine::Asset::Create<ShopPrices>("Prices");
  EXPECT_EQ(prices->GetUpgradePrice(0), 900);
  EXPECT_EQ(prices->GetUpgradePrice(1), 1800);
  EXPECT_EQ(prices->GetUpgradePrice(2), 2700);
  EXPECT_EQ(prices->RepairPrice(), 200);
  FactorGuard guard;
  ShopPrices::_priceFactor = 1.15f;
  EXPECT_EQ(prices->GetUpgradePrice(0), 1030);
  EXPECT_EQ(prices->RepairPrice(), 230);
}

TEST(ShopPrices, TheFirstEntryOfATypeCountsAndAMissingTypeCostsNothing) {
  engine::Engine eng;
  auto* prices = engine::Asset::Create<ShopPrices>("Prices");
  prices->_prices.resize(2);
  prices->_prices[0].Robot = prices->_prices[1].Robot = Robots::L01;
  prices->_prices[0].Price = 120;
  prices->_prices[1].Price = 999;
  EXPECT_EQ(prices->Price(Robots::L01), 120);
  engine::LogCapture cap;
  EXPECT_EQ(prices->Price(Robots::G02), 0);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "Unable to find price for G02!"));
}

TEST(ShopPrices, OnlyFiniteFactorsAboveZeroAreUsed) {
  engine::Engine eng;
  FactorGuard guard;
  auto* prices = engine::Asset::Create<ShopPrices>("Prices");
  // A refused factor counts as 1. Each round reads two prices but expects one warning, and its own
  // capture keeps the counts apart.
  for (float bad : {0.f, -1.5f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    engine::LogCapture cap;
    ShopPrices::_priceFactor = bad;
    EXPECT_EQ(prices->RepairPrice(), 200) << bad;
    EXPECT_EQ(prices->GetUpgradePrice(1), 1800) << bad;
    EXPECT_EQ(cap.Count(engine::LogType::Warning), 1) << bad;  // once per value
  }
}

TEST(ShopPrices, ThePriceFactorIsTheRemoteValuePriceFactor) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find("Gravelmarch.ShopPrices");
  ASSERT_NE(type, nullptr);
  const engine::FieldAttribute* attribute = nullptr;
  // The remote value is tied to the field only by this metadata, so the key is checked as text.
  for (const engine::FieldInfo& f : type->fields)
    if (f.isStatic && f.name == "_priceFactor") attribute = f.FindAttribute("RemoteConfig");
  ASSERT_NE(attribute, nullptr);
  EXPECT_EQ(attribute->args.value("key", ""), "PriceFactor");
  EXPECT_EQ(attribute->args.value("description", ""), "Multiply all prices by this factor");
}
