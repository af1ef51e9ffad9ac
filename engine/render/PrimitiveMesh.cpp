/*
 * Builds the built-in shapes as indexed triangles and looks them up by name or type. Flat faces
 * come from AddQuad and Disk; round sides come from Revolve, which sweeps a profile that Cap or
 * the caller lists from bottom to top. All helpers append to the mesh they are given, so one shape
 * can be put together from several calls. Get builds the whole set on its first call and hands out
 * references to it from then on.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr int kSegments = 24;  // around the axis of round shapes
constexpr int kRings = 12;     // pole to pole of a sphere

void AddQuad(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  // Taken before the push: indices count from the start of the mesh, not of this quad. The four
  // corners split into triangles a b c and a c d.
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (Vector3 p : {a, b, c, d}) m.vertices.push_back({p, n});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshData Cube() {
  MeshData m;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-1.f, 1.f}) {
      // u and v span the face across its normal. For axis 0 and s = 1, n is (1, 0, 0), the centre
      // is (0.5, 0, 0) and the first corner is (0.5, -0.5, -0.5). Corners are not shared between
      // faces, so each keeps a flat normal: 24 vertices in all.
      Vector3 n(0.f), u(0.f), v(0.f);
      n[axis] = s;
      u[(axis + 1) % 3] = h;
      v[(axis + 2) % 3] = h;
      const Vector3 c = n * h;
      AddQuad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  return m;
}

// A surface of revolution around Y through (radius, y) profile points, normals given.
void Revolve(MeshData& m, const std::vector<std::array<float, 4>>& profile) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (const auto& p : profile)
    for (int s = 0; s <= kSegments; ++s) {
      const float a = 2.f * Mathf::PI * static_cast<float>(s) / kSegments;
      const float ca = std::cos(a), sa = std::sin(a);
      m.vertices.push_back({{p[0] * ca, p[1], p[0] * sa}, {p[2] * ca, p[3], p[2] * sa}});
    }
  // Each profile point made kSegments + 1 = 25 vertices, the last one back at the first angle, so
  // the final segment needs no wrap-around. A two-point profile gives 50 vertices and 24 * 6 = 144
  // indices.
  const std::uint32_t row = kSegments + 1;
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
    for (std::uint32_t s = 0; s < kSegments; ++s) {
      const std::uint32_t i = base + r * row + s;
      for (std::uint32_t k : {i, i + row, i + 1, i + 1, i + row, i + row + 1}) m.indices.push_back(k);
    }
}

// Profile of a half sphere cap of radius r centred at height y, from the pole (sign) to the equator.
void Cap(std::vector<std::array<float, 4>>& out, float r, float y, float sign, bool fromPole) {
  for (int i = 0; i <= kRings / 2; ++i) {
    // Counting backwards gives the same seven points from equator to pole, which lets an upper cap
    // continue a profile that already climbs from below.
    const int k = fromPole ? i : kRings / 2 - i;
    const float phi = Mathf::PI * 0.5f * static_cast<float>(k) / (kRings / 2);  // 0 at the pole
    const float sp = std::sin(phi), cp = std::cos(phi);
    out.push_back({r * sp, y + sign * r * cp, sp, sign * cp});
  }
}

MeshData Sphere() {
  MeshData m;
  std::vector<std::array<float, 4>> p;
  // The equator appears twice, once per cap. Here both copies coincide; in Capsule they sit at y
  // -0.5 and 0.5, and the band Revolve puts between them is the straight side.
  Cap(p, 0.5f, 0.f, -1.f, true);
  Cap(p, 0.5f, 0.f, 1.f, false);
  Revolve(m, p);
  return m;
}

MeshData Capsule() {
  MeshData m;
  std::vector<std::array<float, 4>> p;
  Cap(p, 0.5f, -0.5f, -1.f, true);
  Cap(p, 0.5f, 0.5f, 1.f, false);
  Revolve(m, p);
  return m;
}

void Disk(MeshData& m, float y, float ny) {
  const auto centre = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({{0.f, y, 0.f}, {0.f, ny, 0.f}});
  for (int s = 0; s <= kSegments; ++s) {
    const float a = 2.f * Mathf::PI * static_cast<float>(s) / kSegments;
    m.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0.f, ny, 0.f}});
  }
  // The rim also repeats its first position, so the last triangle (s = 23) uses centre + 24 and
  // centre + 25.
  for (std::uint32_t s = 0; s < kSegments; ++s)
    for (std::uint32_t k : {centre, centre + 1 + s, centre + 2 + s}) m.indices.push_back(k);
}

MeshData Cylinder() {
  MeshData m;
  Revolve(m, {{0.5f, -1.f, 1.f, 0.f}, {0.5f, 1.f, 1.f, 0.f}});
  // The ends get rim vertices of their own because their normals point along Y while the side's
  // point outwards.
  Disk(m, -1.f, -1.f);
  Disk(m, 1.f, 1.f);
  return m;
}

MeshData Plane() {
  MeshData m;
  AddQuad(m, {-5.f, 0.f, -5.f}, {-5.f, 0.f, 5.f}, {5.f, 0.f, 5.f}, {5.f, 0.f, -5.f}, {0.f, 1.f, 0.f});
  return m;
}

MeshData Quad() {
  MeshData m;
  AddQuad(m, {-0.5f, -0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.f, 0.f, -1.f});
  return m;
}

}  // namespace

PrimitiveType PrimitiveMesh::FromName(std::string_view name) {
  if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  static constexpr std::array<std::pair<std::string_view, PrimitiveType>, 6> kNames{{
      {"Cube", PrimitiveType::Cube},
      {"Sphere", PrimitiveType::Sphere},
      {"Capsule", PrimitiveType::Capsule},
      {"Cylinder", PrimitiveType::Cylinder},
      {"Plane", PrimitiveType::Plane},
      {"Quad", PrimitiveType::Quad},
  }};
  // The match is exact and case-sensitive; a name ending in a slash is empty by now and gives
  // None.
  for (const auto& [n, t] : kNames)
    if (n == name) return t;
  return PrimitiveType::None;
}

const MeshData& PrimitiveMesh::Get(PrimitiveType type) {
  // Indexed by the enum's value, so this order must follow PrimitiveType; None gets the empty
  // mesh.
  static const std::array<MeshData, 7> meshes{MeshData{}, Cube(), Sphere(), Capsule(), Cylinder(), Plane(), Quad()};
  return meshes[static_cast<std::size_t>(type)];
}

}  // namespace engine
