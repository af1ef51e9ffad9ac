/*
 * Checks that the glyph atlas places bitmaps apart, finds them by key, refuses one that can't fit,
 * and restarts empty when full.
 */
#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"

using namespace engine;

namespace {

TEST(GlyphAtlasTest, PacksBitmapsApartAndStartsOverWhenFull) {
  GlyphAtlas atlas;
  const std::vector<std::uint8_t> glyph(40 * 50, 200);
  const auto a = atlas.Insert(1, 40, 50, glyph.data());
  const auto b = atlas.Insert(2, 40, 50, glyph.data());
  ASSERT_TRUE(a && b);
  EXPECT_GE(b->x, a->x + a->width + 1);  // never touching
  // Reads the pixel 5 across and 10 down inside the first glyph: row times kSize plus column.
  EXPECT_EQ(atlas.pixels()[static_cast<std::size_t>(a->y + 10) * GlyphAtlas::kSize + a->x + 5], 200);
  EXPECT_EQ(atlas.Find(2)->x, b->x);
  EXPECT_EQ(atlas.Find(3), nullptr);
  EXPECT_FALSE(atlas.Insert(4, GlyphAtlas::kSize, 10, glyph.data()));  // can never fit

  const std::uint32_t generation = atlas.generation();
  const std::vector<std::uint8_t> big(500 * 500, 9);
  // Ten bitmaps of 500 x 500 overfill the atlas, yet each insert must succeed because a restart
  // makes room.
  for (std::uint64_t k = 10; k < 20; ++k) ASSERT_TRUE(atlas.Insert(k, 500, 500, big.data()));
  EXPECT_GT(atlas.generation(), generation);
  EXPECT_EQ(atlas.Find(1), nullptr);  // dropped with the restart
  EXPECT_LE(atlas.glyphCount(), 4u);
}

}  // namespace
