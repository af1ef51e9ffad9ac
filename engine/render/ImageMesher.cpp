/*
 * Turns a UI image's fill shape into triangles. MeshImage picks the pieces in the rect's unit
 * square, x to the right and y up, and Mapper places each point in the world and in the texture
 * region. Straight fills become quads, while the radial ones share Radial, which fans triangles
 * from a centre to the square's edge. Vertices are appended, so what the output already holds
 * stays.
 */
#include "engine/render/ImageMesher.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Keeps references to the corners, shape and output, so it must not outlive the MeshImage call
// that made it.
struct Mapper {
  const std::array<Vector3, 4>& c;
  const ImageShape& s;
  Color32 color;
  std::vector<DrawVertex>& out;

  // A point of the rect's unit square, placed in the world, with its texture coordinate.
  DrawVertex At(Vector2 p, Vector2 uv) const {
    // The lower left corner plus two edge vectors span the rect; the upper right corner is not
    // read, so the rect is taken to be a parallelogram.
    const Vector3 pos = c[0] + (c[3] - c[0]) * p.x + (c[1] - c[0]) * p.y;
    return {pos, uv, color};
  }
  Vector2 Uv(Vector2 p) const { return {s.uv.x + (s.uv.z - s.uv.x) * p.x, s.uv.y + (s.uv.w - s.uv.y) * p.y}; }
  void Tri(Vector2 a, Vector2 b, Vector2 d) const {
    out.push_back(At(a, Uv(a)));
    out.push_back(At(b, Uv(b)));
    out.push_back(At(d, Uv(d)));
  }
  // A sub-rectangle of the square with its own texture rectangle.
  void Quad(Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi) const {
    const DrawVertex a = At(lo, uvLo), b = At({lo.x, hi.y}, {uvLo.x, uvHi.y}), d = At(hi, uvHi),
                     e = At({hi.x, lo.y}, {uvHi.x, uvLo.y});
    for (const DrawVertex& v : {a, b, d, a, d, e}) out.push_back(v);
  }
};

// Follows a ray from a point in or on the unit square to the nearest side ahead of it. Directions
// almost parallel to a side skip that side, which avoids dividing by nearly zero. From (0.5, 0.5)
// at angle 0, t is 0.5 and the result (1, 0.5).
Vector2 RayToSquare(Vector2 from, float angle) {
  const Vector2 d(std::cos(angle), std::sin(angle));
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1.f - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.f - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
  return from + d * t;
}

// Fills a wedge of `span` radians, scaled by the amount, that opens at angle `start` and turns
// clockwise or counterclockwise.
void Radial(const Mapper& m, Vector2 centre, float start, float span) {
  const float dir = m.s.clockwise ? -1.f : 1.f;
  const float sweep = span * std::clamp(m.s.amount, 0.f, 1.f);
  if (sweep <= 0.f) return;
  // The wedge's outline: where its edges meet the square, and the corners between them.
  std::vector<std::pair<float, Vector2>> rim{{0.f, RayToSquare(centre, start)}};
  for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
    // A quarter fill is centred on a corner, which has no direction from itself.
    if (glm::length(corner - centre) < 1e-6f) continue;
    const float a = std::atan2(corner.y - centre.y, corner.x - centre.x);
    // How far the fill turns before it reaches this corner, wrapped into 0 to 2 pi. Clockwise from
    // the bottom (-pi/2), the lower left corner at -3pi/4 comes at pi/4 and the lower right one at
    // 7pi/4.
    float progress = std::fmod(dir * (a - start), 2.f * Mathf::PI);
    if (progress < 0.f) progress += 2.f * Mathf::PI;
    // Corners on the wedge's own edges are left out, as the rim's end points already cover them.
    if (progress > 1e-5f && progress < sweep - 1e-5f) rim.emplace_back(progress, corner);
  }
  rim.emplace_back(sweep, RayToSquare(centre, start + dir * sweep));
  // The first and last points are the wedge's edges and stay put; only the corners between them
  // need ordering.
  std::sort(rim.begin() + 1, rim.end() - 1, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) m.Tri(centre, rim[i].second, rim[i + 1].second);
}

}  // namespace

void MeshImage(std::vector<DrawVertex>& out, const std::array<Vector3, 4>& corners, const ImageShape& s,
               Color32 color) {
  const Mapper m{corners, s, color, out};
  const float fill = std::clamp(s.amount, 0.f, 1.f);
  constexpr float kPi = Mathf::PI;
  switch (s.kind) {
    case ImageShape::Kind::Simple: m.Quad({0, 0}, {1, 1}, m.Uv({0, 0}), m.Uv({1, 1})); break;
    case ImageShape::Kind::Sliced: {
      // Edges that do not fit shrink together so they still meet.
      Vector4 b = s.border;
      // Left and right borders of 1 each give a scale of 0.5, so both end at 0.5 and the middle
      // column, now without width, is skipped below.
      const float sx = b.x + b.z > 1.f ? 1.f / (b.x + b.z) : 1.f, sy = b.y + b.w > 1.f ? 1.f / (b.y + b.w) : 1.f;
      const float xs[4] = {0.f, b.x * sx, 1.f - b.z * sx, 1.f}, ys[4] = {0.f, b.y * sy, 1.f - b.w * sy, 1.f};
      const Vector4 ub = s.uvBorder;
      // The texture cuts are not scaled, so a shrunken edge still shows its whole border.
      const float us[4] = {0.f, ub.x, 1.f - ub.z, 1.f}, vs[4] = {0.f, ub.y, 1.f - ub.w, 1.f};
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
          if (xs[x + 1] - xs[x] <= 0.f || ys[y + 1] - ys[y] <= 0.f) continue;
          m.Quad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, m.Uv({us[x], vs[y]}), m.Uv({us[x + 1], vs[y + 1]}));
        }
      break;
    }
    case ImageShape::Kind::Horizontal:
    case ImageShape::Kind::Vertical: {
      if (fill <= 0.f) break;
      const bool horizontal = s.kind == ImageShape::Kind::Horizontal;
      // Origin 1 fills from the right or top: a fill of 0.25 covers 0.75 to 1. The texture is cut
      // at the same place, not squeezed.
      const float lo = s.origin == 1 ? 1.f - fill : 0.f, hi = s.origin == 1 ? 1.f : fill;
      const Vector2 a = horizontal ? Vector2(lo, 0.f) : Vector2(0.f, lo);
      const Vector2 b = horizontal ? Vector2(hi, 1.f) : Vector2(1.f, hi);
      m.Quad(a, b, m.Uv(a), m.Uv(b));
      break;
    }
    case ImageShape::Kind::Radial360: {
      const float starts[4] = {-kPi / 2, 0.f, kPi / 2, kPi};  // bottom, right, top, left
      Radial(m, {0.5f, 0.5f}, starts[s.origin & 3], 2.f * kPi);
      break;
    }
    case ImageShape::Kind::Radial180: {
      const Vector2 centres[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};  // bottom, left, top, right
      const float inward[4] = {kPi / 2, 0.f, -kPi / 2, kPi};
      const int o = s.origin & 3;
      // Starts a quarter turn back from the inward direction, so the half turn is centred on it.
      // From the bottom, clockwise, it runs from pi (left) over the top to 0 (right).
      Radial(m, centres[o], inward[o] + (s.clockwise ? kPi / 2 : -kPi / 2), kPi);
      break;
    }
    case ImageShape::Kind::Radial90: {
      const Vector2 centres[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};  // corners from the lower left
      const float inward[4] = {kPi / 4, -kPi / 4, -3 * kPi / 4, 3 * kPi / 4};
      const int o = s.origin & 3;
      // The same with an eighth of a turn: from the lower left, clockwise, it runs from pi/2 down
      // to 0.
      Radial(m, centres[o], inward[o] + (s.clockwise ? kPi / 4 : -kPi / 4), kPi / 2);
      break;
    }
  }
}

}  // namespace engine
