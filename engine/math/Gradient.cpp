/*
 * Evaluates a gradient by sampling its colour keys and its alpha keys separately at the same t and
 * joining the results. One templated search serves both lists, with lambdas that read and blend
 * keys. The key vectors are public and may be filled out of order, in which case each sample sorts
 * a copy; SetKeys sorts once up front and spares that work.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Lab {
  float l, a, b;
};

// Oklab from linear RGB, with the standard published matrices.
Lab ToOklab(Color c) {
  const float l = 0.4122214708f * c.r + 0.5363325363f * c.g + 0.0514459929f * c.b;
  const float m = 0.2119034982f * c.r + 0.6806995451f * c.g + 0.1073969566f * c.b;
  const float s = 0.0883024619f * c.r + 0.2817188376f * c.g + 0.6299787005f * c.b;
  // cbrt is defined for negative input, which colours with negative channels can produce; pow with
  // a fractional exponent would give NaN.
  const float l3 = std::cbrt(l), m3 = std::cbrt(m), s3 = std::cbrt(s);
  return {0.2104542553f * l3 + 0.7936177850f * m3 - 0.0040720468f * s3,
          1.9779984951f * l3 - 2.4285922050f * m3 + 0.4505937099f * s3,
          0.0259040371f * l3 + 0.7827717662f * m3 - 0.8086757660f * s3};
}

// Undoes ToOklab: back to the cube roots, cube them, then mix to linear RGB. Alpha is a plain 1,
// as Evaluate overwrites it.
Color FromOklab(Lab lab) {
  const float l3 = lab.l + 0.3963377774f * lab.a + 0.2158037573f * lab.b;
  const float m3 = lab.l - 0.1055613458f * lab.a - 0.0638541728f * lab.b;
  const float s3 = lab.l - 0.0894841775f * lab.a - 1.2914855480f * lab.b;
  const float l = l3 * l3 * l3, m = m3 * m3 * m3, s = s3 * s3 * s3;
  return {4.0767416621f * l - 3.3077115913f * m + 0.2309699292f * s,
          -1.2684380046f * l + 2.6097574011f * m - 0.3413193965f * s,
          -0.0041960863f * l - 0.7034186147f * m + 1.7076147010f * s, 1.f};
}

// Treats the key colours as sRGB-encoded: they are made linear for Oklab and encoded again after
// the mix.
Color PerceptualLerp(Color x, Color y, float t) {
  const Lab a = ToOklab(x.linear());
  const Lab b = ToOklab(y.linear());
  const Lab mixed{a.l + (b.l - a.l) * t, a.a + (b.a - a.a) * t, a.b + (b.b - a.b) * t};
  return FromOklab(mixed).gamma();
}

template <typename Key>
bool ByTime(const Key& x, const Key& y) {
  return x.time < y.time;
}

// Finds the value at t over keys sorted by time. value(key) reads a key; mix(a, b, f) blends.
template <typename Key, typename Value, typename Read, typename Mix>
Value Sample(const std::vector<Key>& unsortedKeys, float t, GradientMode mode, Value fallback,
             Read read, Mix mix) {
  if (unsortedKeys.empty()) return fallback;
  const std::vector<Key>* keys = &unsortedKeys;
  std::vector<Key> sorted;
  if (!std::is_sorted(unsortedKeys.begin(), unsortedKeys.end(), ByTime<Key>)) {
    sorted = unsortedKeys;
    // Stable, so keys that share a time keep their given order.
    std::stable_sort(sorted.begin(), sorted.end(), ByTime<Key>);
    keys = &sorted;
  }
  const std::vector<Key>& k = *keys;
  if (t <= k.front().time) return read(k.front());
  for (std::size_t i = 1; i < k.size(); ++i) {
    if (t <= k[i].time) {
      // The first key at or after t counts: with keys at 0.2 and 0.6, t 0.3 reads the key at 0.6.
      if (mode == GradientMode::Fixed) return read(k[i]);
      const float span = k[i].time - k[i - 1].time;
      // With keys at 0.2 and 0.6, t 0.3 gives f = 0.1 / 0.4 = 0.25.
      const float f = span > 0.f ? (t - k[i - 1].time) / span : 1.f;
      return mix(read(k[i - 1]), read(k[i]), f);
    }
  }
  return read(k.back());
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  // The cut comes before the sort, so the first eight in the given order stay, whatever their
  // times.
  if (colors.size() > static_cast<std::size_t>(kMaxKeys)) colors.resize(kMaxKeys);
  if (alphas.size() > static_cast<std::size_t>(kMaxKeys)) alphas.resize(kMaxKeys);
  std::stable_sort(colors.begin(), colors.end(), ByTime<GradientColorKey>);
  std::stable_sort(alphas.begin(), alphas.end(), ByTime<GradientAlphaKey>);
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
  t = Mathf::Clamp01(t);
  const GradientMode m = mode;
  Color c = Sample(
      colorKeys, t, m, Color::white(), [](const GradientColorKey& k) { return k.color; },
      [m](Color a, Color b, float f) {
        return m == GradientMode::PerceptualBlend ? PerceptualLerp(a, b, f)
                                                  : Color::LerpUnclamped(a, b, f);
      });
  // Replaces the alpha of the colour sample. Alpha blends linearly in PerceptualBlend too, and
  // steps with the colour in Fixed.
  c.a = Sample(
      alphaKeys, t, m, 1.f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float f) { return a + (b - a) * f; });
  return c;
}

}  // namespace engine
