#include "core/MathX.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace CorvalleTools::Core {

int MathX::EuclidianDivision(int p, int d, int& r) {
  if (d == 0) {
    engine::Debug::LogError("EuclidianDivision by zero");
    r = 0;
    return 0;
  }
  r = p % d;
  return p / d;
}

int MathX::PGCD(int a, int b) {
  a = std::abs(a);
  b = std::abs(b);
  if (a == 0 || b == 0) {
    if (a == 0 && b == 0) engine::Debug::LogError("PGCD of zero and zero");
    return a + b;
  }
  if (a < b) std::swap(a, b);
  while (b != 0) {
    int r = a % b;
    a = b;
    b = r;
  }
  return a;
}

float MathX::Remap(float value, float iMin, float iMax, float fMin, float fMax) {
  if (iMax == iMin) {
    engine::Debug::LogError("Remap of an empty input range");
    return 0.f;
  }
  float t = (value - iMin) / (iMax - iMin);
  float v = fMin + (fMax - fMin) * t;
  return std::clamp(v, std::min(fMin, fMax), std::max(fMin, fMax));
}

}  // namespace CorvalleTools::Core
