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

}  // namespace
