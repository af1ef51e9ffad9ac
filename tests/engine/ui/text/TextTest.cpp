/*
 * Checks the layout that Text builds from its string, font, rect and style settings. Tests change
 * an input through a setter and then read geometry() or a measure such as lineCount(), which must
 * already reflect the change without a frame being stepped. The expected widths come from the
 * advances of the shipped font, so the fixture starts the engine with the real assets folder.
 * Positions are relative to the centre of the label's rect, with y pointing up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphRaster.h"

namespace {

using engine::Text;
using engine::Vector2;

// DejaVu Sans, 2048 units per em: advances of the letters used below.
constexpr float kEm = 2048.f;
// In em, so it is multiplied by the font size: 5191 / 2048 is about 2.53, or 50.7 units at size
// 20.
constexpr float kHello = (1540 + 1260 + 569 + 569 + 1253) / kEm;  // H e l l o
constexpr float kSpace = 651 / kEm;

class TextTest : public ::testing::Test {
 protected:
  // The label has no parent and is centred on its own origin: the default size covers x -200 to
  // 200 and y -100 to 100.
  Text* MakeText(const std::string& s, Vector2 size = {400.f, 200.f}, float fontSize = 20.f) {
    auto* go = engine::CreateUiObject("Label");
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(size);
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetText(s);
    return text;
  }
  engine::RectTransform& RectOf(Text* t) { return *static_cast<engine::RectTransform*>(t->transform()); }

  // Static because it is called to initialise a member, before the fixture is fully constructed.
  static engine::EngineConfig ShippedAssets() {
    engine::EngineConfig config;
    config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
    return config;
  }
  engine::Engine eng{ShippedAssets()};
};

TEST_F(TextTest, KnownStringHasTheShippedFontsWidthAndOneLine) {
  Text* text = MakeText("Hello");
  ASSERT_NE(engine::Font::Default(), nullptr);
  EXPECT_NEAR(text->preferredWidth(), kHello * 20.f, 0.05f);
  EXPECT_EQ(text->lineCount(), 1);
  EXPECT_EQ(text->geometry().glyphs.size(), 5u);
  const engine::FontFace* face = engine::Font::Default()->Face(engine::FontStyle::Normal);
  ASSERT_NE(face, nullptr);
  // The descender is a positive distance below the baseline, so the sum of the two is the height
  // of one line.
  EXPECT_NEAR(text->preferredHeight(), (face->ascender() + face->descender()) * 20.f, 1e-3f);
  // Upper-left: the first baseline sits one ascender below the rect's top.
  EXPECT_NEAR(text->geometry().lines[0].baseline, 100.f - face->ascender() * 20.f, 1e-3f);
  EXPECT_NEAR(text->geometry().lines[0].x, -200.f, 1e-3f);
}

TEST_F(TextTest, WrapsAtSpacesInsideWordsWhenNeededAndAligns) {
  const float word = kHello * 20.f;
  // Room for one "Hello" and a bit: each word gets its own line.
  Text* text = MakeText("Hello Hello Hello", {word + 10.f, 200.f});
  ASSERT_EQ(text->lineCount(), 3);
  // The space at which a line breaks does not count towards its width, or the first two lines
  // would be wider than a word.
  for (const engine::TextLine& line : text->geometry().lines) EXPECT_NEAR(line.width, word, 0.05f);
  // Characters 0 to 5 are the first word and its space, so the space still takes an index although
  // the line was broken there.
  EXPECT_EQ(text->geometry().lines[1].firstCharacter, 6);

  // Two words fit: two lines.
  RectOf(text).SetSizeDelta({word * 2.f + kSpace * 20.f + 1.f, 200.f});
  EXPECT_EQ(text->lineCount(), 2);

  // A word wider than the rect breaks inside itself.
  RectOf(text).SetSizeDelta({word * 0.6f, 200.f});
  text->SetText("Hello");
  EXPECT_EQ(text->lineCount(), 2);

  // Overflow never wraps; right alignment puts the line's end on the rect's right edge.
  text->SetText("Hello Hello Hello");
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text->SetAlignment(engine::TextAnchor::MiddleRight);
  ASSERT_EQ(text->lineCount(), 1);
  const engine::TextLine& line = text->geometry().lines[0];
  // The rect is still 0.6 of a word wide and centred on 0, which puts its right edge at 0.3.
  EXPECT_NEAR(line.x + line.width, word * 0.3f, 1e-3f);
}

TEST_F(TextTest, TruncateDropsLinesThatDoNotFitAndPreferredHeightCountsThemAll) {
  Text* text = MakeText("a\nb\nc\nd", {200.f, 50.f});
  // Two lines need about 46.6 of the 50 units, and a third would reach 69.8.
  EXPECT_EQ(text->lineCount(), 2);  // 23.3 units a line at size 20
  // All four lines together are about 93 units, more than the rect holds.
  EXPECT_GT(text->preferredHeight(), 80.f);
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  EXPECT_EQ(text->lineCount(), 4);
  text->SetLineSpacing(2.f);
  const auto& lines = text->geometry().lines;
  // The spacing multiplies the distance between baselines: 2 times 23.28 is about 46.6.
  EXPECT_NEAR(lines[0].baseline - lines[1].baseline, 2.f * 20.f * 2384.f / kEm, 0.05f);
}

TEST_F(TextTest, MaxVisibleCharactersHidesTheRestWithoutMovingIt) {
  Text* text = MakeText("He llo");
  const float lastX = text->geometry().glyphs.back().origin.x;
  text->SetMaxVisibleCharacters(3);  // 'H', 'e', ' '
  const auto& g = text->geometry();
  // The space uses up one of the three visible characters but has no glyph, so two glyphs remain.
  ASSERT_EQ(g.glyphs.size(), 2u);
  // The count covers the whole text, whatever the limit hides.
  EXPECT_EQ(g.characterCount, 6);
  text->SetMaxVisibleCharacters(5);
  ASSERT_EQ(text->geometry().glyphs.size(), 4u);
  EXPECT_EQ(text->geometry().glyphs.back().characterIndex, 4);
  text->SetMaxVisibleCharacters(0);
  EXPECT_TRUE(text->geometry().glyphs.empty());
  text->SetMaxVisibleCharacters(99999);
  // Compared exactly: a limit must not shift a glyph even by a rounding error.
  EXPECT_EQ(text->geometry().glyphs.back().origin.x, lastX);
}

TEST_F(TextTest, SpriteTagAdvancesByTheLineHeightTimesItsAspect) {
  auto* sprite = engine::Asset::Create<engine::Sprite>("metal");
  // Twice as wide as high, so the sprite advances by two line heights.
  sprite->rect = {0.f, 0.f, 64.f, 32.f};
  auto* icons = engine::Asset::Create<engine::TextSpriteAsset>("Icons");
  icons->sprites.push_back({"metal", sprite});

  Text* text = MakeText("<sprite index=\"0\">H<size=150%><sprite name=\"metal\">");
  text->SetSpriteAsset(icons);
  const engine::FontFace* face = engine::Font::Default()->Face(engine::FontStyle::Normal);
  const float lineBox = (face->ascender() + face->descender()) * 20.f;
  const auto& g = text->geometry();
  ASSERT_EQ(g.sprites.size(), 2u);
  ASSERT_EQ(g.glyphs.size(), 1u);
  EXPECT_NEAR(g.sprites[0].rect.width, lineBox * 2.f, 1e-3f);
  EXPECT_NEAR(g.sprites[0].rect.height, lineBox, 1e-3f);
  // The letter follows directly, so the distance between the two is the sprite's advance.
  EXPECT_NEAR(g.glyphs[0].origin.x - g.sprites[0].rect.x, lineBox * 2.f, 1e-3f);
  // The size tag scales the sprite as it does letters: 150% gives 1.5 line heights.
  EXPECT_NEAR(g.sprites[1].rect.height, lineBox * 1.5f, 1e-3f);
  // A sprite's lower edge is at the descender line, not on the baseline.
  EXPECT_NEAR(g.sprites[0].rect.y, g.lines[0].baseline - face->descender() * 20.f, 1e-3f);
  // Sprites take character indexes too: sprite 0, H 1, sprite 2.
  EXPECT_EQ(g.sprites[1].characterIndex, 2);
}

TEST_F(TextTest, MissingSpritesDrawNothingAndWarnOncePerAssetAndKey) {
  auto* icons = engine::Asset::Create<engine::TextSpriteAsset>("Icons");
  // Capturing starts before the first layout, since that is when the warnings appear.
  engine::LogCapture log;
  Text* a = MakeText("<sprite index=\"4\">x<sprite name=\"gem\">");
  a->SetSpriteAsset(icons);
  Text* b = MakeText("<sprite index=\"4\"><sprite index=\"4\">y");
  b->SetSpriteAsset(icons);
  EXPECT_TRUE(a->geometry().sprites.empty());
  EXPECT_EQ(a->geometry().glyphs.size(), 1u);
  b->geometry();
  // The added space changes the text and so forces another layout, which meets the same missing
  // sprites again.
  a->SetText(a->text() + " ");
  a->geometry();
  // Both labels share one asset, so index 4 warns once although three tags ask for it, and the
  // name warns once.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "index 4"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "name \"gem\""));
}

TEST_F(TextTest, TagsColourSizeRaiseAndBreak) {
  Text* text = MakeText("<color=#FF0000>r</color>w<size=50%>s</size><voffset=0.5em>v<br>n");
  text->SetColor(engine::Color(0.f, 0.f, 1.f, 0.5f));
  const auto& g = text->geometry();
  ASSERT_EQ(g.glyphs.size(), 5u);
  // The tag replaces the red, green and blue, while the label's alpha of 0.5 still applies.
  EXPECT_EQ(g.glyphs[0].color, engine::Color(1.f, 0.f, 0.f, 0.5f));
  EXPECT_EQ(g.glyphs[1].color, engine::Color(0.f, 0.f, 1.f, 0.5f));
  EXPECT_FLOAT_EQ(g.glyphs[2].fontSize, 10.f);
  // Half an em at size 20 raises the glyph by 10 units.
  EXPECT_NEAR(g.glyphs[3].origin.y - g.lines[0].baseline, 10.f, 1e-4f);
  EXPECT_EQ(g.lines.size(), 2u);
  // The line break takes no character index: r, w, s and v are 0 to 3, and n is 4.
  EXPECT_EQ(g.glyphs[4].characterIndex, 4);
}

TEST_F(TextTest, LayoutRunsOnlyWhenAnInputChanged) {
  Text* text = MakeText("<b>Hello</b> there");
  const std::uint32_t v0 = text->geometry().version;
  // The version stands for a layout run, so equal versions show that the second call reused the
  // first result.
  EXPECT_EQ(text->geometry().version, v0);
  EXPECT_EQ(text->geometry().glyphs[0].style, engine::FontStyle::Bold);

  text->SetColor(engine::Color::red());
  EXPECT_EQ(text->geometry().glyphs[0].color, engine::Color::red());
  const std::uint32_t v1 = text->geometry().version;
  EXPECT_NE(v1, v0);

  RectOf(text).SetSizeDelta({60.f, 200.f});
  EXPECT_EQ(text->lineCount(), 2);
  const std::uint32_t v2 = text->geometry().version;
  EXPECT_NE(v2, v1);
  // Setting the same text again is not a change and must keep the version.
  text->SetText("<b>Hello</b> there");
  EXPECT_EQ(text->geometry().version, v2);
  text->SetFontSize(10.f);
  EXPECT_EQ(text->lineCount(), 1);
}

TEST_F(TextTest, MissingFontFileLogsThePathAndShowsNoGlyphs) {
  auto* font = engine::Asset::Create<engine::Font>("Broken");
  font->file = "/nonexistent/fonts/Nothing.ttf";
  engine::LogCapture log;
  Text* text = MakeText("Hello\nthere");
  text->SetFont(font);
  EXPECT_TRUE(text->geometry().glyphs.empty());
  // Without a font the letters have no width, but the line break still counts.
  EXPECT_EQ(text->lineCount(), 2);
  EXPECT_EQ(text->preferredWidth(), 0.f);
  text->SetText("again");
  text->geometry();
  // The failure is logged once for the font, although the second text caused a new layout.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "/nonexistent/fonts/Nothing.ttf"));
  engine::GlyphBitmap bitmap;
  EXPECT_FALSE(engine::RasterizeGlyph(*font, engine::FontStyle::Normal, 1, 32, bitmap));
}

TEST_F(TextTest, GlyphsRasteriseAtAPixelSize) {
  Text* text = MakeText("H");
  const engine::GlyphQuad& q = text->geometry().glyphs.at(0);
  engine::GlyphBitmap plain, italic;
  ASSERT_TRUE(engine::RasterizeGlyph(*q.font, q.style, q.glyphIndex, 32, plain));
  // The quad is measured at size 20 and the bitmap at 32 pixels, a factor of 1.6. The tolerance
  // allows for the bitmap's whole pixels.
  EXPECT_NEAR(plain.height, q.rect.height * 32.f / 20.f, 1.5f);
  EXPECT_NEAR(plain.top, (q.rect.y + q.rect.height - q.origin.y) * 32.f / 20.f, 1.5f);
  EXPECT_EQ(plain.pixels.size(), static_cast<std::size_t>(plain.width * plain.height));
  int inked = 0;
  // Counts pixels above half coverage, since a blank bitmap would also have the right dimensions.
  for (auto p : plain.pixels) inked += p > 128;
  EXPECT_GT(inked, 30);
  ASSERT_TRUE(engine::RasterizeGlyph(*q.font, engine::FontStyle::Italic, q.glyphIndex, 32, italic));
  EXPECT_GT(italic.width, plain.width);  // slanted
}

TEST_F(TextTest, ALayoutGroupSizesTheTextToItsPreferredWidth) {
  auto* row = engine::CreateUiObject("Row");
  auto* rowRt = static_cast<engine::RectTransform*>(row->transform());
  rowRt->SetSizeDelta({500.f, 60.f});
  auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
  // With expansion on, the group would share the spare part of its 500 units with the label,
  // hiding the preferred width.
  group->childForceExpandWidth = false;
  auto* label = engine::CreateUiObject("Label", rowRt)->AddComponent<Text>();
  label->SetFontSize(20.f);
  label->SetText("Hello");
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rowRt);
  EXPECT_NEAR(RectOf(label).rect().width, kHello * 20.f, 0.05f);
  EXPECT_EQ(label->lineCount(), 1);
}

}  // namespace
