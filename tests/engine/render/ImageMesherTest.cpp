/*
 * Checks the triangles that MeshImage makes for plain, filled and sliced images on one 200 x 100
 * rect. Fills are judged by total triangle area and by staying within the rect's width, and sliced
 * images by their pieces and corner values as well.
 */
#include <gtest/gtest.h>

#include "engine/render/ImageMesher.h"

using namespace engine;

namespace {

// A 200 x 100 rect from the origin.
const std::array<Vector3, 4> kRect{Vector3(0, 0, 0), Vector3(0, 100, 0), Vector3(200, 100, 0), Vector3(200, 0, 0)};

// Sums half the cross product's length over the triangles, three vertices at a time. Overlapping
// triangles count twice, so an overlap shows up as too much area; an empty list gives 0.
float Area(const std::vector<DrawVertex>& v) {
  float a = 0.f;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    a += 0.5f * glm::length(glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position));
  return a;
}

struct FillCase {
  ImageShape::Kind kind;
  int origin;
  float amount;
  float area;  // of the 20000 square units
};

TEST(ImageMesherTest, FillsCoverTheirShareOfTheRect) {
  // The expected area is the amount times 20000 whatever the origin: 0.25 gives 5000, and 0 gives
  // no area at all.
  const FillCase cases[] = {
      {ImageShape::Kind::Simple, 0, 1.f, 20000.f},     {ImageShape::Kind::Horizontal, 0, 0.25f, 5000.f},
      {ImageShape::Kind::Horizontal, 1, 0.5f, 10000.f}, {ImageShape::Kind::Vertical, 0, 0.75f, 15000.f},
      {ImageShape::Kind::Horizontal, 0, 0.f, 0.f},     {ImageShape::Kind::Radial360, 0, 1.f, 20000.f},
      {ImageShape::Kind::Radial360, 2, 0.5f, 10000.f}, {ImageShape::Kind::Radial360, 1, 0.25f, 5000.f},
      {ImageShape::Kind::Radial180, 0, 1.f, 20000.f},  {ImageShape::Kind::Radial180, 3, 0.5f, 10000.f},
      {ImageShape::Kind::Radial90, 0, 1.f, 20000.f},   {ImageShape::Kind::Radial360, 0, 0.f, 0.f},
  };
  for (const FillCase& c : cases) {
    ImageShape s;
    s.kind = c.kind;
    s.origin = c.origin;
    s.amount = c.amount;
    std::vector<DrawVertex> out;
    MeshImage(out, kRect, s, Color32(255, 255, 255, 255));
    EXPECT_NEAR(Area(out), c.area, 1.f) << static_cast<int>(c.kind) << " origin " << c.origin << " " << c.amount;
    // Area alone would not notice triangles of the right size lying outside the rect, so the x
    // range is checked too.
    for (const DrawVertex& v : out) {
      EXPECT_GE(v.position.x, -1e-3f);
      EXPECT_LE(v.position.x, 200.001f);
    }
  }
}

TEST(ImageMesherTest, HalfARadialFillFromTheBottomClockwiseIsTheLeftHalf) {
  // The origin and direction are left at their defaults, which the expected left half shows to be
  // the bottom and clockwise.
  ImageShape s;
  s.kind = ImageShape::Kind::Radial360;
  s.amount = 0.5f;
  std::vector<DrawVertex> out;
  MeshImage(out, kRect, s, Color32(255, 255, 255, 255));
  for (const DrawVertex& v : out) EXPECT_LE(v.position.x, 100.001f);
  s.clockwise = false;
  // Emptied so that the check below sees only the counterclockwise vertices.
  out.clear();
  MeshImage(out, kRect, s, Color32(255, 255, 255, 255));
  for (const DrawVertex& v : out) EXPECT_GE(v.position.x, 99.999f);
}

TEST(ImageMesherTest, SlicedKeepsItsEdgesAndShrinksThemWhenTheyDoNotFit) {
  ImageShape s;
  s.kind = ImageShape::Kind::Sliced;
  s.border = {0.1f, 0.2f, 0.1f, 0.2f};  // 20 units of 200 wide, 20 of 100 high
  s.uvBorder = {0.25f, 0.25f, 0.25f, 0.25f};
  std::vector<DrawVertex> out;
  MeshImage(out, kRect, s, Color32(255, 255, 255, 255));
  // The borders cut the rect into 3 x 3 pieces of two triangles, so 9 * 6 = 54 vertices.
  EXPECT_EQ(out.size(), 9u * 6u);
  EXPECT_NEAR(Area(out), 20000.f, 1.f);
  // The lower-left corner piece: 20 x 20 units showing the texture's lower-left quarter.
  EXPECT_EQ(out[2].position, Vector3(20, 20, 0));
  EXPECT_EQ(out[2].uv, Vector2(0.25f, 0.25f));

  // The side borders ask for 160 units each, 320 on a rect 200 wide. Unless both shrink, pieces
  // would overlap or stick out, and the area or the x check would fail.
  s.border = {0.8f, 0.f, 0.8f, 0.f};  // wider than the rect together
  out.clear();
  MeshImage(out, kRect, s, Color32(255, 255, 255, 255));
  EXPECT_NEAR(Area(out), 20000.f, 1.f);
  for (const DrawVertex& v : out) EXPECT_LE(v.position.x, 200.001f);
}

}  // namespace
