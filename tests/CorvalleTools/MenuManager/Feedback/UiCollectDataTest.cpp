/*
 * Turns currency amounts into icon counts and compares them with a table: a row sets the currency
 * and count ranges on one shared asset, then asks for the count of a single amount. The rows cover
 * interpolation, clamping, rounding and not-a-number. The default duration and the horizontal
 * shift are checked afterwards on the same asset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CorvalleTools/MenuManager/Feedback/UiCollectData.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::Menus::UiCollectData;

struct CountCase {
  float currencyMin, currencyMax;
  float currency;
  int expected;
  int countMin = 10, countMax = 100;
};

TEST(UiCollectDataTest, IconCountFollowsTheCurrencyRangeRoundingHalvesToEven) {
  engine::Engine eng;
  auto* data = engine::Asset::Create<UiCollectData>("Collect");
  // An amount of 100 in 10..1000 lies 90 / 990 of the way, so 10 + 90 x 0.0909 = 18.18 gives 18.
  // Amounts outside the range take the count at the nearer end.
  const CountCase cases[] = {
      {10, 1000, 5, 10},    {10, 1000, 10, 10},  {10, 1000, 100, 18},   {10, 1000, 505, 55},
      {10, 1000, 1000, 100}, {10, 1000, 5000, 100},
      {10, 20, 15, 55},  // 10 + 90 x 0.5: exactly 55
      {0, 4, 1, 10, 10, 12},  // 10.5 goes to the even 10
      {0, 4, 3, 12, 10, 12},  // 11.5 goes to 12
      // Equal bounds: the minimum count below the bound, the maximum at and above it.
      {50, 50, 49.9f, 10}, {50, 50, 50, 100}, {50, 50, 80, 100},
      {10, 1000, std::nanf(""), 10},
  };
  for (const CountCase& c : cases) {
    data->_currencyAmount = {c.currencyMin, c.currencyMax};
    data->_collectObjectsAmount = {c.countMin, c.countMax};
    EXPECT_EQ(data->GetObjectsCount(c.currency), c.expected)
        << c.currency << " in " << c.currencyMin << ".." << c.currencyMax;
  }
  EXPECT_FLOAT_EQ(data->TotalDuration(), 1.f);
  // Fifty rolls check the bounds of the shift, not how its values are spread.
  for (int i = 0; i < 50; ++i) {
    const float roll = data->RollHorizontalShift();
    EXPECT_GE(roll, -1.f);
    EXPECT_LE(roll, 1.f);
  }
}

}  // namespace
