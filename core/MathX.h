#pragma once

namespace CorvalleTools::Core {

// Small number helpers. A zero divisor logs an error and gives 0.
class MathX {
 public:
  static bool Inside(float value, float min, float max) { return min <= value && value <= max; }
  static int EuclidianDivision(int p, int d, int& r);
  static int PGCD(int a, int b);
  static float Remap(float value, float iMin, float iMax, float fMin, float fMax);
};

}  // namespace CorvalleTools::Core
