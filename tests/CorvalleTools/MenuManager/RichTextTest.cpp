/*
 * Compares number, time and mask helpers with fixed expected values, chosen at the edges of
 * rounding, compression and bit range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "CorvalleTools/MenuManager/Utils/MasksUtility.h"
#include "CorvalleTools/MenuManager/Utils/RichText.h"

namespace {

using CorvalleTools::Menus::MasksUtility;
using CorvalleTools::Menus::Utils::RichText;
using Clamp = RichText::ClampTypes;

TEST(RichTextTest, CurrencyStrings) {
  // Clamping comes before the choice to compress: 9999.9 floors to 9999 and stays plain, but ceils
  // to 10000 and becomes "10.0 K". The decimal is cut, not rounded, so 999999 gives 999.9. K is
  // the largest unit, Round takes 2.5 to the even 2, Floor takes -12.5 to -13, and NaN or infinity
  // gives "0".
  struct Case {
    double value;
    bool compress;
    Clamp clamp;
    const char* text;
  } cases[] = {
      {9999.9, true, Clamp::Floor, "9999"},     {9999.9, true, Clamp::Ceil, "10.0 K"},
      {15000, false, Clamp::Floor, "15000"},    {12345, true, Clamp::Floor, "12.3 K"},
      {10000, true, Clamp::Floor, "10.0 K"},    {999999, true, Clamp::Floor, "999.9 K"},
      {1234567, true, Clamp::Floor, "1234.5 K"}, {2.5, true, Clamp::Round, "2"},
      {-12.5, true, Clamp::Floor, "-13"},        {5e9, true, Clamp::Floor, "5000000.0 K"},
      {std::numeric_limits<double>::quiet_NaN(), true, Clamp::Floor, "0"},
      {std::numeric_limits<double>::infinity(), true, Clamp::Floor, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(RichText::GetCurrencyString(c.value, c.compress, c.clamp), c.text) << c.value;
}

TEST(RichTextTest, TimeStrings) {
  // Part seconds round up: 65.2 becomes 66, which is 1:06.
  EXPECT_EQ(RichText::GetTimeString(65.2), "1:06");
  EXPECT_EQ(RichText::GetTimeString(65.2, RichText::TimeFormats::FourDigits), "01:06");
  EXPECT_EQ(RichText::GetTimeString(0), "0:00");
  EXPECT_EQ(RichText::GetTimeString(600, RichText::TimeFormats::FourDigits), "10:00");
  // The tag builders are the motion toolkit's.
  EXPECT_EQ(RichText::Bold("x"), QxTools::RichText::Bold("x"));
  EXPECT_EQ(RichText::Align(RichText::TextAligns::Center), QxTools::RichText::Align(QxTools::RichText::EAlign::Center));
}

TEST(RichTextTest, MaskIndexesByBitScan) {
  // Indexes count from 1, highest bit first: 13 is binary 1101, so bits 3, 2 and 0 give 4, 3 and
  // 1.
  EXPECT_EQ(MasksUtility::MaskIndexes(13), (std::vector<int>{4, 3, 1}));
  // A negative mask gives no indexes, although all the bits of -1 are set, so 31 is the highest
  // index.
  EXPECT_TRUE(MasksUtility::MaskIndexes(-1).empty());
  EXPECT_TRUE(MasksUtility::MaskIndexes(0).empty());
  EXPECT_EQ(MasksUtility::MaskIndexes(0x7FFFFFFF).size(), 31u);
  EXPECT_EQ(MasksUtility::MaskIndexes(1 << 30), (std::vector<int>{31}));
}

}  // namespace
