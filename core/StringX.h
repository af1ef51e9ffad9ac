#pragma once
#include <string>

namespace CorvalleTools::Core {

class StringX {
 public:
  // 1234567 with "," gives "1,234,567"; a negative number keeps its sign in front.
  static std::string SeparateThousands(long long value, const std::string& separator);
  // "#.##" then shortened with K, M, B, T, Q: 1234 gives "1.23K", 0.5 gives "0,5".
  static std::string ToStringFormated(double value);
};

}  // namespace CorvalleTools::Core
