// Text in the draw list: glyphs rasterised once into the atlas, drawn as quads over it.
#include <gtest/gtest.h>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/services/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;
using namespace uitest;

namespace {

TEST(DrawListTextTest, GlyphsAreAtlasQuadsInsideTheirRectAndRasterisedOnce) {
  EngineConfig config;
  // The assets root has to be in the config before the engine is constructed from it.
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  Engine eng(config);
  Screen::SetResolution(1080, 1920);
  Canvas* canvas = MakeCanvas("Canvas");
  auto* text = MakeRect("Title", canvas->transform(), {540, 960}, {600, 200})->AddComponent<Text>();
  text->SetText("Hi Mo");
  text->SetFontSize(80);
  text->SetColor(Color(1, 0.5f, 0, 1));

  DrawListBuilder builder;
  DrawList list;
  // No engine frame is stepped here, so the canvases are brought up to date by hand before the
  // builder reads the text, size and colour set above.
  Canvas::ForceUpdateCanvases();
  builder.Build(eng, list);
  const auto& items = list.passes.at(0).items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].texture, DrawList::kGlyphAtlas);
  ASSERT_NE(list.atlas, nullptr);
  EXPECT_EQ(items[0].count, 4u * 6u);  // four glyphs; the space draws nothing
  // The rect is 600 x 200 around (540, 960), so glyph corners must lie within x 240 to 840 and y
  // 860 to 1060.
  for (std::uint32_t i = 0; i < items[0].count; ++i) {
    const DrawVertex& v = list.vertices[items[0].first + i];
    EXPECT_GE(v.position.x, 240.f);
    EXPECT_LE(v.position.x, 840.f);
    EXPECT_GE(v.position.y, 860.f);
    EXPECT_LE(v.position.y, 1060.f);
    EXPECT_EQ(v.color, Color32(255, 128, 0, 255));
  }
  // Taken before the second build: the same text must find its glyphs already in the atlas,
  // leaving both the count and the version as they were.
  const std::size_t glyphs = list.atlas->glyphCount();
  const std::uint32_t version = list.atlas->version();
  builder.Build(eng, list);
  EXPECT_EQ(list.atlas->glyphCount(), glyphs);
  EXPECT_EQ(list.atlas->version(), version);  // nothing drawn again
}

TEST(DrawListTextTest, InlineIconsDrawWithTheirSpriteTextureAfterTheGlyphs) {
  EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  Engine eng(config);
  Screen::SetResolution(1080, 1920);
  auto* sprite = Asset::Create<Sprite>("metal");
  sprite->texture = "Sprites/test-icons.png";
  // The icon is the right 16 pixels of a sheet 32 pixels wide, so its u runs from 16 / 32 = 0.5 to
  // 1.
  sprite->rect = {16.f, 0.f, 16.f, 16.f};
  sprite->SetTextureSize({32.f, 16.f});
  auto* icons = Asset::Create<TextSpriteAsset>("Icons");
  // As the first entry, this is the one that index 0 in the text's sprite tag refers to.
  icons->sprites.push_back({"metal", sprite});
  Canvas* canvas = MakeCanvas("Canvas");
  auto* text = MakeRect("Count", canvas->transform(), {540, 960}, {600, 200})->AddComponent<Text>();
  text->SetSpriteAsset(icons);
  text->SetText("5<sprite index=0>");
  text->SetFontSize(80);

  DrawListBuilder builder;
  DrawList list;
  Canvas::ForceUpdateCanvases();
  builder.Build(eng, list);
  const auto& items = list.passes.at(0).items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].texture, DrawList::kGlyphAtlas);
  // A texture of 0 or more is an index into list.textures. It is checked before the cast below,
  // which would turn a negative value into a huge index.
  ASSERT_GE(items[1].texture, 0);
  EXPECT_EQ(list.textures.at(static_cast<std::size_t>(items[1].texture)), "Sprites/test-icons.png");
  // The u and v values are already fractions of the sheet, which the check of uMin against 0.5
  // relies on.
  EXPECT_FALSE(items[1].uvInPixels);
  ASSERT_EQ(items[1].count, 6u);
  // The minimums start high and the maximum starts low, so the first vertices replace them.
  float uMin = 1.f, xMin = 1e9f, glyphXMax = -1e9f;
  for (std::uint32_t i = 0; i < items[1].count; ++i) {
    uMin = std::min(uMin, list.vertices[items[1].first + i].uv.x);
    xMin = std::min(xMin, list.vertices[items[1].first + i].position.x);
  }
  for (std::uint32_t i = 0; i < items[0].count; ++i)
    glyphXMax = std::max(glyphXMax, list.vertices[items[0].first + i].position.x);
  EXPECT_FLOAT_EQ(uMin, 0.5f);      // the right half of the sheet
  // The icon's quad may overlap the digit's quad by up to one pixel.
  EXPECT_GE(xMin, glyphXMax - 1.f);  // after the digit
}

}  // namespace
