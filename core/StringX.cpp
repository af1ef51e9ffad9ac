#include "core/StringX.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace CorvalleTools::Core {

std::string StringX::SeparateThousands(long long value, const std::string& separator) {
  const bool negative = value < 0;
  unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value) : value;
  std::string digits = std::to_string(magnitude), out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

namespace {
const char* Suffix(int groups) {
  static const char* s[] = {"", "K", "M", "B", "T", "Q"};
  return groups <= 5 ? s[groups] : nullptr;
}
}  // namespace

std::string StringX::ToStringFormated(double value) {
  // "#.##": up to two decimals, halves away from zero, no trailing zeros.
  double rounded = std::round(std::fabs(value) * 100.0) / 100.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text = buffer;
  std::string integral = text.substr(0, text.find('.'));
  std::string decimals = text.substr(text.find('.') + 1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (integral == "0") integral.clear();
  const std::string sign = value < 0 && (rounded != 0.0) ? "-" : "";
  if (integral.size() >= 4) {
    int groups = static_cast<int>((integral.size() - 1) / 3);
    int lead = static_cast<int>(integral.size()) - groups * 3;
    std::string out = integral.substr(0, lead);
    std::string next = integral.substr(lead, 2);
    if (next != "00") out += "." + next;
    if (const char* s = Suffix(groups)) out += s;
    else out += std::string(Suffix(groups - 5) ? Suffix(groups - 5) : "") + "Q";
    return sign + out;
  }
  std::string out = integral.empty() ? "0" : integral;
  if (!decimals.empty()) out += "," + decimals;
  return sign + out;
}

}  // namespace CorvalleTools::Core
