#pragma once
#include <string>

#include "motion/QxTools/RichText.h"

namespace CorvalleTools::Menus::Utils {

// The motion toolkit's tag builders, plus the currency and time strings of the screens.
class RichText : public QxTools::RichText {
 public:
  enum class TextAligns { Left = 0, Center = 1, Right = 2, BackToDefault = 3 };
  enum class ClampTypes { Floor = 0, Round = 1, Ceil = 2 };
  enum class TimeFormats { FourDigits = 0, ThreeDigits = 1 };

  static constexpr const char* K_FORMAT = "{0}.{1} K";
  static constexpr long long TEN_K_INT = 10000;
  static constexpr long long K_INT = 1000;
  static constexpr long long C_INT = 100;

  using QxTools::RichText::Align;
  static std::string Align(TextAligns alignment) { return Align(static_cast<EAlign>(alignment)); }

  // Plain digits below 10000 (or uncompressed), else thousands with the hundreds digit;
  // 64-bit throughout, and 0 for a value that is not finite.
  static std::string GetCurrencyString(double value, bool compressAtTenK = true, ClampTypes clamp = ClampTypes::Floor);
  static std::string GetTimeString(double time, TimeFormats format = TimeFormats::ThreeDigits);
};

}  // namespace CorvalleTools::Menus::Utils
