#include "engine/math/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The lattice permutation is a fixed shuffle of 0..255 (splitmix64 from a constant seed),
// doubled so that lookups of i + 1 never need wrapping.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
  std::array<std::uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
  std::uint64_t state = 0x5EED5EED12345678ull;
  for (int i = 255; i > 0; --i) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const int j = static_cast<int>(z % static_cast<std::uint64_t>(i + 1));
    const std::uint8_t t = p[i];
    p[i] = p[j];
    p[j] = t;
  }
  std::array<std::uint8_t, 512> doubled{};
  for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<std::uint8_t, 512> kPerm = MakePermutation();

double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Eight gradient directions: the axes and the diagonals (unnormalised), which keeps the
// result within -1..1.
double Grad(int hash, double x, double y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

float PerlinSigned(float xf, float yf) {
  double x = xf;
  double y = yf;
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.f;
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  // Only the low 8 bits of the lattice cell matter; fmod keeps huge inputs in int range.
  const int xi = static_cast<int>(std::fmod(fx, 256.0) + 256.0) & 255;
  const int yi = static_cast<int>(std::fmod(fy, 256.0) + 256.0) & 255;
  x -= fx;
  y -= fy;
  const double u = Fade(x);
  const double v = Fade(y);
  const int a = kPerm[xi] + yi;
  const int b = kPerm[xi + 1] + yi;
  const double n = Lerp(Lerp(Grad(kPerm[a], x, y), Grad(kPerm[b], x - 1.0, y), u),
                        Lerp(Grad(kPerm[a + 1], x, y - 1.0), Grad(kPerm[b + 1], x - 1.0, y - 1.0), u),
                        v);
  return static_cast<float>(n);
}

float Perlin(float x, float y) { return (PerlinSigned(x, y) + 1.f) * 0.5f; }

}  // namespace engine
