/*
 * Formats amounts and durations as short display strings, turning each into a 64-bit integer
 * before any digits are split off.
 */
#include "CorvalleTools/MenuManager/Utils/RichText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace CorvalleTools::Menus::Utils {

namespace {

long long ToInteger(double value, RichText::ClampTypes clamp) {
  if (!std::isfinite(value)) return 0;
  double n = 0;
  switch (clamp) {
    case RichText::ClampTypes::Ceil: n = std::ceil(value); break;
    case RichText::ClampTypes::Floor: n = std::floor(value); break;
    default: n = std::nearbyint(value); break;  // halves to even
  }
  // Just under the 64-bit limit of about 9.22e18, because casting a double beyond that range is
  // undefined.
  constexpr double kMax = 9.2e18;
  if (n > kMax) return static_cast<long long>(kMax);
  if (n < -kMax) return -static_cast<long long>(kMax);
  return static_cast<long long>(n);
}

}  // namespace

std::string RichText::GetCurrencyString(double value, bool compressAtTenK, ClampTypes clamp) {
  const long long n = ToInteger(value, clamp);
  if (n < TEN_K_INT || !compressAtTenK) return std::to_string(n);
  // The hundreds digit is cut, not rounded: 12987 gives "12.9 K". Negative amounts fall below the
  // threshold and stay in plain digits.
  return std::to_string(n / K_INT) + "." + std::to_string((n % K_INT) / C_INT) + " K";
}

std::string RichText::GetTimeString(double time, TimeFormats format) {
  // Rounding up keeps a countdown at 0:01 until the time has run out; 59.2 gives 1:00.
  const long long s = std::isfinite(time) ? static_cast<long long>(std::ceil(time)) : 0;
  const long long minutes = s / 60, seconds = s % 60;
  char buffer[48];
  if (format == TimeFormats::FourDigits) std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, seconds);
  else std::snprintf(buffer, sizeof buffer, "%lld:%02lld", minutes, seconds);
  return buffer;
}

}  // namespace CorvalleTools::Menus::Utils
