// Text in the draw list: glyphs rasterised once into the atlas, drawn as quads over it.
#include <gtest/gtest.h>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/services/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;
using namespace uitest;

namespace {

TEST(DrawListTextTest, GlyphsAreAtlasQuadsInsideTheirRectAndRasterisedOnce) {
  EngineConfig config;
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
  Canvas::ForceUpdateCanvases();
  builder.Build(eng, list);
  const auto& items = list.passes.at(0).items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].texture, DrawList::kGlyphAtlas);
  ASSERT_NE(list.atlas, nullptr);
  EXPECT_EQ(items[0].count, 4u * 6u);  // four glyphs; the space draws nothing
  for (std::uint32_t i = 0; i < items[0].count; ++i) {
    const DrawVertex& v = list.vertices[items[0].first + i];
    EXPECT_GE(v.position.x, 240.f);
    EXPECT_LE(v.position.x, 840.f);
    EXPECT_GE(v.position.y, 860.f);
    EXPECT_LE(v.position.y, 1060.f);
    EXPECT_EQ(v.color, Color32(255, 128, 0, 255));
  }
  const std::size_t glyphs = list.atlas->glyphCount();
  const std::uint32_t version = list.atlas->version();
  builder.Build(eng, list);
  EXPECT_EQ(list.atlas->glyphCount(), glyphs);
  EXPECT_EQ(list.atlas->version(), version);  // nothing drawn again
}

}  // namespace
