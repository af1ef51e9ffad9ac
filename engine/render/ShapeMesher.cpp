/*
 * Turns lines, discs and polygons into loose triangles appended to the caller's vertex list.
 * Ribbon and FlatStrip share Strip and differ in how they choose the sideways direction and
 * whether a matrix is applied. Polygon clips ears in local 2D and transforms corners only as it
 * emits them. DiscOutline stays in local space, while DiscShape leaves the work to the disc's own
 * geometry.
 */
#include "engine/render/ShapeMesher.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/render/Disc.h"

namespace engine::ShapeMesher {
namespace {

constexpr int kCircleSegments = 48;

void Tri(std::vector<DrawVertex>& out, Vector3 a, Vector3 b, Vector3 c, Color32 ca, Color32 cb, Color32 cc) {
  out.push_back({a, {0.f, 0.f}, ca});
  out.push_back({b, {1.f, 0.f}, cb});
  out.push_back({c, {1.f, 1.f}, cc});
}

Vector3 SafeNormalize(Vector3 v, Vector3 fallback) {
  const float l = glm::length(v);
  // Coincident points or parallel vectors give a length near zero; the fallback avoids dividing by
  // it.
  return l > 1e-6f ? v / l : fallback;
}

// Sides of a strip: per point, the unit offset direction; joins average their segments.
template <class SideOf>
void Strip(std::vector<DrawVertex>& out, std::span<const LinePoint> p, bool loop, SideOf&& sideOf,
           const Matrix4x4* model) {
  const std::size_t n = p.size();
  if (n < 2) return;
  // Closing needs three points, since with two the closing segment would retrace the first. Four
  // points give four segments when looped and three when open.
  const std::size_t segments = loop && n > 2 ? n : n - 1;
  auto tangent = [&](std::size_t i) {
    // An open end uses itself as the absent neighbour, so its tangent is that of its only segment.
    // Elsewhere the tangent runs from the previous point to the next.
    const std::size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : 0);
    const std::size_t next = i + 1 < n ? i + 1 : (loop ? 0 : n - 1);
    return SafeNormalize(p[next].position - p[prev].position, {1.f, 0.f, 0.f});
  };
  auto place = [&](Vector3 v) { return model ? Matrix::MultiplyPoint3x4(*model, v) : v; };
  for (std::size_t s = 0; s < segments; ++s) {
    const std::size_t i = s, j = (s + 1) % n;
    // The side depends only on the point and its tangent, so two segments meeting at a point
    // compute the same edge there and leave no gap.
    const Vector3 si = sideOf(p[i].position, tangent(i)) * (p[i].width * 0.5f);
    const Vector3 sj = sideOf(p[j].position, tangent(j)) * (p[j].width * 0.5f);
    // Offsets are added before the model is applied, so its scale also widens the line. In
    // FlatStrip, points (0, 0) and (2, 0) of width 1 give corners (0, -0.5), (0, 0.5), (2, 0.5)
    // and (2, -0.5).
    const Vector3 a = place(p[i].position - si), b = place(p[i].position + si);
    const Vector3 c = place(p[j].position + sj), d = place(p[j].position - sj);
    const Color32 ci(p[i].color), cj(p[j].color);
    Tri(out, a, b, c, ci, ci, cj);
    Tri(out, a, c, d, ci, cj, cj);
  }
}

// Twice the signed area of a b c, positive when counter-clockwise: (0, 0), (1, 0), (0, 1) gives 1.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Expects a counter-clockwise triangle; a point on an edge counts as inside.
  return Cross(a, b, p) >= 0.f && Cross(b, c, p) >= 0.f && Cross(c, a, p) >= 0.f;
}

}  // namespace

void Ribbon(std::vector<DrawVertex>& out, std::span<const LinePoint> points, bool loop, Vector3 eye,
            Vector3 viewForward, bool orthographic) {
  Strip(
      out, points, loop,
      [&](Vector3 at, Vector3 t) {
        const Vector3 toViewer = orthographic ? -viewForward : eye - at;
        // Perpendicular to both the line and the view, so the ribbon's flat side faces the viewer.
        // A segment pointing straight at the viewer has no such direction and takes Y.
        return SafeNormalize(glm::cross(t, toViewer), {0.f, 1.f, 0.f});
      },
      nullptr);
}

void FlatStrip(std::vector<DrawVertex>& out, std::span<const LinePoint> points, bool loop, const Matrix4x4& model) {
  Strip(
      out, points, loop, [](Vector3, Vector3 t) { return SafeNormalize({-t.y, t.x, 0.f}, {0.f, 1.f, 0.f}); }, &model);
}

void DiscOutline(std::vector<DrawVertex>& out, DiscType type, float radius, float thickness, float angStart,
                 float angEnd, Color32 c) {
  const bool full = type == DiscType::Disc || type == DiscType::Ring;
  const float start = full ? 0.f : angStart;
  const float end = full ? 2.f * Mathf::PI : angEnd;
  const float span = end - start;
  // Steps follow the share of a full turn: a quarter turn gets 48 / 4 = 12. A zero span still gets
  // one.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / (2.f * Mathf::PI) * kCircleSegments)));
  const bool ring = type == DiscType::Ring || type == DiscType::Arc;
  const float outer = ring ? radius + thickness * 0.5f : radius;
  // Radius 1 with thickness 0.5 runs from 0.75 to 1.25. With thickness 3 the inner radius is
  // clamped to 0, and the loop fills from the centre with one triangle per step.
  const float inner = ring ? std::max(0.f, radius - thickness * 0.5f) : 0.f;
  auto at = [](float r, float a) { return Vector3(r * std::cos(a), r * std::sin(a), 0.f); };
  for (int i = 0; i < steps; ++i) {
    const float a0 = start + span * static_cast<float>(i) / steps;
    const float a1 = start + span * static_cast<float>(i + 1) / steps;
    if (inner <= 0.f) {
      Tri(out, at(0.f, 0.f), at(outer, a0), at(outer, a1), c, c, c);
    } else {
      Tri(out, at(inner, a0), at(outer, a0), at(outer, a1), c, c, c);
      Tri(out, at(inner, a0), at(outer, a1), at(inner, a1), c, c, c);
    }
  }
}

void DiscShape(std::vector<DrawVertex>& out, const Disc& disc, const Matrix4x4& model) {
  disc.geometry().AppendTo(out, disc, model);
}

void Polygon(std::vector<DrawVertex>& out, std::span<const Vector2> points, Color color, const Matrix4x4& model) {
  if (points.size() < 3) return;
  // Ear clipping over a counter-clockwise copy.
  std::vector<Vector2> p(points.begin(), points.end());
  float area = 0.f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The sum is twice the signed area, negative for a clockwise outline. The corner and inside
  // tests below rely on counter-clockwise order.
  if (area < 0.f) std::reverse(p.begin(), p.end());
  const Color32 c(color);
  auto place = [&](Vector2 v) { return Matrix::MultiplyPoint3x4(model, {v.x, v.y, 0.f}); };
  std::size_t guard = p.size() * p.size();
  while (p.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
      const std::size_t ia = (i + p.size() - 1) % p.size(), ib = (i + 1) % p.size();
      const Vector2 a = p[ia], v = p[i], b = p[ib];
      if (Cross(a, v, b) <= 0.f) continue;  // reflex or flat corner
      bool empty = true;
      // A corner is an ear only if no other vertex lies in its triangle; cutting it otherwise
      // would cover ground outside the outline.
      for (std::size_t k = 0; k < p.size() && empty; ++k)
        if (k != ia && k != i && k != ib && Inside(p[k], a, v, b)) empty = false;
      if (!empty) continue;
      Tri(out, place(a), place(v), place(b), c, c, c);
      // Each ear removes one vertex, so a pentagon loses two and leaves one triangle for the fan
      // below.
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // self-intersecting outline: draw what is left as a fan
  }
  for (std::size_t i = 1; i + 1 < p.size(); ++i) Tri(out, place(p[0]), place(p[i]), place(p[i + 1]), c, c, c);
}

}  // namespace engine::ShapeMesher
