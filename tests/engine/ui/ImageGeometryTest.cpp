#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/ImageGeometry.h"

namespace {

using engine::Image;
using engine::Rect;
using engine::UiQuad;
using engine::Vector2;

float Area(const UiQuad& q) {
  float a = 0.f;
  for (int i = 0; i < 4; ++i) {
    const Vector2 p = q.v[i].position, n = q.v[(i + 1) % 4].position;
    a += p.x * n.y - n.x * p.y;
  }
  return std::abs(a) * 0.5f;
}

float TotalArea(const std::vector<UiQuad>& quads) {
  float a = 0.f;
  for (const auto& q : quads) a += Area(q);
  return a;
}

struct Fixture {
  engine::Engine eng;
  engine::GameObject* go = engine::GameObject::Create("Image");
  Image* image = go->AddComponent<Image>();
  engine::Sprite* sprite = engine::Asset::Create<engine::Sprite>("S");
  Fixture() {
    sprite->rect = {0.f, 0.f, 100.f, 50.f};
    sprite->SetTextureSize({200.f, 100.f});
    image->sprite = sprite;
  }
  std::vector<UiQuad> Quads(Rect r = Rect(0.f, 0.f, 200.f, 200.f)) {
    std::vector<UiQuad> out;
    engine::BuildImageQuads(*image, r, {0.5f, 0.5f}, 100.f, out);
    return out;
  }
};

TEST(ImageGeometryTest, SimpleCoversTheRectOrFitsTheSpriteAspect) {
  Fixture f;
  auto q = f.Quads();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].v[0].position, Vector2(0.f, 0.f));
  EXPECT_EQ(q[0].v[2].position, Vector2(200.f, 200.f));
  EXPECT_EQ(q[0].v[2].uv, Vector2(0.5f, 0.5f));
  f.image->preserveAspect = true;
  q = f.Quads();
  // A 2:1 sprite in a square: 200 x 100, centred on the pivot.
  EXPECT_EQ(q[0].v[0].position, Vector2(0.f, 50.f));
  EXPECT_EQ(q[0].v[2].position, Vector2(200.f, 150.f));
}

TEST(ImageGeometryTest, SlicedKeepsBordersAndShrinksThemInSmallRects) {
  Fixture f;
  f.image->type = Image::Type::Sliced;
  f.sprite->border = {10.f, 5.f, 20.f, 5.f};
  auto q = f.Quads();
  ASSERT_EQ(q.size(), 9u);
  EXPECT_EQ(q[0].v[2].position, Vector2(10.f, 5.f)) << "lower-left corner piece";
  EXPECT_EQ(q[8].v[0].position, Vector2(180.f, 195.f)) << "upper-right corner piece";
  EXPECT_NEAR(q[4].v[0].uv.x, 10.f / 200.f, 1e-6f);
  EXPECT_NEAR(q[4].v[2].uv.x, 80.f / 200.f, 1e-6f);
  EXPECT_NEAR(TotalArea(q), 200.f * 200.f, 1e-2f);

  q = f.Quads(Rect(0.f, 0.f, 15.f, 100.f));  // narrower than both side borders (30)
  EXPECT_EQ(q.size(), 6u) << "no middle column left";
  EXPECT_NEAR(q[0].v[2].position.x, 5.f, 1e-5f);

  f.sprite->border = {};
  EXPECT_EQ(f.Quads().size(), 1u) << "no border: one quad";
}

TEST(ImageGeometryTest, LinearFillsCutFromTheirOrigin) {
  Fixture f;
  f.image->type = Image::Type::Filled;
  f.image->SetFillAmount(0.25f);
  struct Case {
    Image::FillMethod method;
    int origin;
    Vector2 min, max;
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, {0.f, 0.f}, {50.f, 200.f}},
      {Image::FillMethod::Horizontal, 1, {150.f, 0.f}, {200.f, 200.f}},
      {Image::FillMethod::Vertical, 0, {0.f, 0.f}, {200.f, 50.f}},
      {Image::FillMethod::Vertical, 1, {0.f, 150.f}, {200.f, 200.f}},
  };
  for (const auto& c : cases) {
    f.image->fillMethod = c.method;
    f.image->fillOrigin = c.origin;
    auto q = f.Quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].v[0].position, c.min);
    EXPECT_EQ(q[0].v[2].position, c.max);
  }
  f.image->SetFillAmount(0.f);
  EXPECT_TRUE(f.Quads().empty());
}

TEST(ImageGeometryTest, Radial360SweepsFromItsOriginEitherWay) {
  Fixture f;
  f.image->type = Image::Type::Filled;
  f.image->fillMethod = Image::FillMethod::Radial360;
  f.image->fillOrigin = 0;  // bottom
  f.image->SetFillAmount(0.25f);
  auto q = f.Quads();
  ASSERT_EQ(q.size(), 1u);
  // Clockwise from the bottom: the lower-left quarter.
  for (const auto& v : q[0].v) EXPECT_TRUE(v.position.x <= 100.f && v.position.y <= 100.f);
  EXPECT_NEAR(Area(q[0]), 100.f * 100.f, 1e-2f);
  f.image->fillClockwise = false;
  q = f.Quads();
  for (const auto& v : q[0].v) EXPECT_TRUE(v.position.x >= 100.f && v.position.y <= 100.f);

  // An eighth: half of the first quarter, up to its corner.
  f.image->fillClockwise = true;
  f.image->SetFillAmount(0.125f);
  q = f.Quads();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_NEAR(Area(q[0]), 5000.f, 1e-2f);
  EXPECT_EQ(q[0].v[2].position, Vector2(0.f, 0.f));

  f.image->fillOrigin = 2;  // top
  f.image->SetFillAmount(0.6f);
  q = f.Quads();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_NEAR(TotalArea(q), 2.f * 10000.f + 10000.f * 0.5f * std::tan(0.4f * 3.14159265f / 2.f), 1.f);
  f.image->SetFillAmount(1.f);
  EXPECT_NEAR(TotalArea(f.Quads()), 40000.f, 1e-1f);
}

// Radial 90 and 180 fills: the filled share of the box and where it lies, by origin and way.
TEST(ImageGeometryTest, Radial90And180SweepAroundTheirCornerOrEdge) {
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 inside;   // a point the fill must cover
    Vector2 outside;  // one it must not
    float area;       // of the 200 x 200 box
  };
  const float pi = 3.14159265f;
  const Case cases[] = {
      // A quarter turn around the lower-left corner, clockwise from its left edge.
      {Image::FillMethod::Radial90, 0, true, 0.5f, {20.f, 150.f}, {150.f, 20.f}, 20000.f},
      {Image::FillMethod::Radial90, 0, false, 0.5f, {150.f, 20.f}, {20.f, 150.f}, 20000.f},
      {Image::FillMethod::Radial90, 2, true, 0.5f, {180.f, 50.f}, {50.f, 180.f}, 20000.f},
      {Image::FillMethod::Radial90, 1, true, 1.f, {190.f, 10.f}, {-1.f, -1.f}, 40000.f},
      // A third of a quarter turn: the triangle under tan(30 degrees).
      {Image::FillMethod::Radial90, 0, true, 1.f / 3.f, {5.f, 190.f}, {100.f, 100.f},
       0.5f * 200.f * 200.f * std::tan(pi / 6.f)},
      // Half a turn around the bottom edge's middle, clockwise from the left.
      {Image::FillMethod::Radial180, 0, true, 0.5f, {50.f, 100.f}, {150.f, 100.f}, 20000.f},
      {Image::FillMethod::Radial180, 0, false, 0.5f, {150.f, 100.f}, {50.f, 100.f}, 20000.f},
      {Image::FillMethod::Radial180, 1, true, 0.5f, {100.f, 150.f}, {100.f, 50.f}, 20000.f},
      {Image::FillMethod::Radial180, 3, true, 0.5f, {100.f, 50.f}, {100.f, 150.f}, 20000.f},
      {Image::FillMethod::Radial180, 2, true, 1.f, {10.f, 10.f}, {-1.f, -1.f}, 40000.f},
      {Image::FillMethod::Radial180, 0, true, 0.f, {-1.f, -1.f}, {100.f, 100.f}, 0.f},
  };
  const auto contains = [](const std::vector<UiQuad>& quads, Vector2 p) {
    for (const auto& q : quads) {
      bool pos = false, neg = false;
      for (int i = 0; i < 4; ++i) {
        const Vector2 a = q.v[i].position, b = q.v[(i + 1) % 4].position;
        const float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (c > 1e-3f) pos = true;
        if (c < -1e-3f) neg = true;
      }
      if (!(pos && neg) && Area(q) > 0.f) return true;
    }
    return false;
  };
  for (const Case& c : cases) {
    Fixture f;
    f.image->type = Image::Type::Filled;
    f.image->fillMethod = c.method;
    f.image->fillOrigin = c.origin;
    f.image->fillClockwise = c.clockwise;
    f.image->SetFillAmount(c.amount);
    const auto q = f.Quads();
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                    << (c.clockwise ? " cw " : " ccw ") << c.amount);
    EXPECT_NEAR(TotalArea(q), c.area, 1.f);
    if (c.inside.x >= 0.f) {
      EXPECT_TRUE(contains(q, c.inside));
    }
    if (c.outside.x >= 0.f) {
      EXPECT_FALSE(contains(q, c.outside));
    }
    // Texture coordinates follow positions over the sprite's region (0..0.5 x 0..0.5).
    for (const auto& quad : q)
      for (const auto& v : quad.v) EXPECT_NEAR(v.uv.x, v.position.x / 200.f * 0.5f, 1e-4f);
  }
}

TEST(ImageGeometryTest, TiledRepeatsTheSpriteAndCropsTheLastTiles) {
  Fixture f;  // the sprite is 100 x 50 pixels at 100 pixels per unit: tiles of 100 x 50
  f.image->type = Image::Type::Tiled;
  auto q = f.Quads(Rect(0.f, 0.f, 250.f, 120.f));
  ASSERT_EQ(q.size(), 9u);  // 3 columns by 3 rows
  EXPECT_NEAR(TotalArea(q), 250.f * 120.f, 1e-2f);
  float maxX = 0.f;
  for (const auto& quad : q) {
    // Every tile starts at the sprite's lower-left texel; a cropped one ends part-way.
    EXPECT_EQ(quad.v[0].uv, Vector2(0.f, 0.f));
    maxX = std::max(maxX, quad.v[2].position.x);
    const float w = quad.v[2].position.x - quad.v[0].position.x;
    EXPECT_NEAR(quad.v[2].uv.x, 0.5f * w / 100.f, 1e-5f);
  }
  EXPECT_FLOAT_EQ(maxX, 250.f);

  // Borders stay at their size around a repeated centre.
  f.sprite->border = {10.f, 10.f, 10.f, 10.f};
  q = f.Quads(Rect(0.f, 0.f, 300.f, 100.f));
  EXPECT_NEAR(TotalArea(q), 300.f * 100.f, 1e-2f);
  // Centre tiles are 80 x 30 over 280 x 80: 4 x 3, plus the 8 frame pieces.
  EXPECT_EQ(q.size(), 12u + 8u);

  // Tiny tiles over a huge rect stay within the tile budget.
  f.sprite->border = {0.f, 0.f, 0.f, 0.f};
  f.sprite->rect = {0.f, 0.f, 1.f, 1.f};
  q = f.Quads(Rect(0.f, 0.f, 1e5f, 1e5f));
  EXPECT_LE(q.size(), 16384u);
  double covered = 0.0;  // axis-aligned tiles: width times height keeps float error small
  for (const auto& quad : q)
    covered += double(quad.v[2].position.x - quad.v[0].position.x) * double(quad.v[2].position.y - quad.v[0].position.y);
  EXPECT_NEAR(covered, 1e10, 1e6);
}

}  // namespace
