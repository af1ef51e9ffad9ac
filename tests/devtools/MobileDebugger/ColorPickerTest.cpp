/*
 * Exercises the colour picker through its three inputs: typed hex text, palette buttons and
 * dragging over the palette image. The fixture builds the picker's parts by hand and runs one
 * frame so that it starts with the first palette selected. Most tests then call the picker's
 * methods directly and read the colour back from the picker, its preview and its text field; one
 * goes through the shared mobile input state instead.
 */
#include <gtest/gtest.h>

#include "ConsoleWorld.h"
#include "devtools/MobileDebugger/ColorPicker.h"
#include "devtools/MobileDebugger/PaletteButton.h"
#include "devtools/MobileInputs/MobileInputs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace consoletest {
namespace {

// A picker with a 100 by 100 palette centred on (200, 300) in screen pixels.
struct ColorPickerTest : ::testing::Test {
  ConsoleWorld w;
  ColorPicker* picker = nullptr;
  engine::Image* preview = nullptr;

  void SetUp() override {
    engine::GameObject* panel = engine::CreateUiObject("Picker", w.canvas->transform());
    Stretch(panel);
    picker = panel->AddComponent<ColorPicker>();
    engine::GameObject* palette = engine::CreateUiObject("Palette", panel->transform());
    auto* rt = static_cast<engine::RectTransform*>(palette->transform());
    // Both anchors sit on the panel's bottom left corner, so the position below counts from there.
    // With a size of 100 the palette covers x 150 to 250 and y 250 to 350, the bounds the drag
    // test relies on.
    rt->SetAnchorMin({0.f, 0.f});
    rt->SetAnchorMax({0.f, 0.f});
    rt->SetSizeDelta({100.f, 100.f});
    rt->SetAnchoredPosition({200.f, 300.f});
    picker->TextureRectTransform = rt;
    picker->TextureImage = palette->AddComponent<engine::Image>();
    picker->AimRT = static_cast<engine::RectTransform*>(engine::CreateUiObject("Aim", palette->transform())->transform());
    engine::GameObject* input = engine::CreateUiObject("Hex", panel->transform());
    picker->Inputfield = input->AddComponent<engine::InputField>();
    picker->Inputfield->textComponent = input->AddComponent<engine::Text>();
    preview = engine::CreateUiObject("Preview", panel->transform())->AddComponent<engine::Image>();
    picker->Previews.emplace_back(preview);
    picker->PaletteHolder = static_cast<engine::RectTransform*>(engine::CreateUiObject("Palettes", panel->transform())->transform());
    picker->PaletteButtonTemplate = ConsoleWorld::Template("PaletteButton");
    auto& assets = w.eng.assets();
    // The first two palettes differ in height, so a test can tell from the texture which one is
    // selected. The third entry only makes a third button.
    picker->textures = {assets.Load<engine::Sprite>("DevTools/Palettes/Hues"), assets.Load<engine::Sprite>("DevTools/Palettes/Greys"),
                        assets.Load<engine::Sprite>("DevTools/Palettes/Hues")};
    w.Frames(1);  // starts the panel: its palette buttons, the first palette selected
  }
  // Anchors at opposite corners with no size delta make the object fill its parent.
  static void Stretch(engine::GameObject* go) {
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchorMin({0.f, 0.f});
    rt->SetAnchorMax({1.f, 1.f});
    rt->SetSizeDelta({0.f, 0.f});
  }
  // Gives the colour expected under a screen point. The far edge scales to 64 on a texture of 64
  // pixels, so the index is held at 63. This fits the first palette only, not the one that is 8
  // high.
  engine::Color PixelAt(engine::Vector2 p) {
    const engine::Vector2Int c = picker->TextureCoordinate(p);
    return picker->_texture->GetPixel(std::min(c.x, 63), std::min(c.y, 63));
  }
};

TEST_F(ColorPickerTest, HexInputSetsTheColourOrPutsTheOldOneBack) {
  picker->TrySetColor(std::string("#FF0000"));
  EXPECT_EQ(preview->color(), engine::Color(1.f, 0.f, 0.f, 1.f));
  // A typed colour has no known place on the palette, so the aim is hidden.
  EXPECT_FALSE(picker->AimRT->gameObject()->activeSelf());
  EXPECT_EQ(picker->Inputfield->text(), "#FF0000");
  // Not a colour, too many digits, far too many: the old colour comes back each time.
  for (const std::string& typed : {std::string("zz"), std::string("#00FF00FF0"), "#" + std::string(2048, '0')}) {
    // The bad text goes into the field first, without an event, so finding "#FF0000" there
    // afterwards proves that the picker wrote it back.
    picker->Inputfield->SetTextWithoutNotify(typed);
    picker->TrySetColor(typed);
    EXPECT_EQ(picker->Inputfield->text(), "#FF0000") << typed.size();
    EXPECT_EQ(picker->GetColor(), engine::Color(1.f, 0.f, 0.f, 1.f)) << typed.size();
    EXPECT_EQ(preview->color(), engine::Color(1.f, 0.f, 0.f, 1.f)) << typed.size();
  }
}

TEST_F(ColorPickerTest, InputTextIsDarkOnLightColours) {
  picker->SetColor(engine::Color::white());
  EXPECT_EQ(picker->Inputfield->textColor(), engine::Color::black());
  picker->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.f));  // ratio exactly 1
  // Mid grey lies right on the limit, and the limit counts as light.
  EXPECT_EQ(picker->Inputfield->textColor(), engine::Color::black());
  picker->SetColor(engine::Color::black());
  EXPECT_EQ(picker->Inputfield->textColor(), engine::Color::white());
}

TEST_F(ColorPickerTest, PaletteButtonsSelectPalettesInRange) {
  ASSERT_EQ(picker->paletteButtons.size(), 3u);
  EXPECT_EQ(picker->paletteButtons[0]->Text->text(), "Hues");
  // White marks the selected palette's button, grey the others.
  EXPECT_EQ(picker->paletteButtons[0]->Image->color(), engine::Color::white());
  EXPECT_EQ(picker->paletteButtons[1]->Image->color(), engine::Color::grey());
  ASSERT_TRUE(picker->_texture);
  EXPECT_EQ(picker->_texture->width(), 64);
  picker->paletteButtons[1]->Button->Click();
  EXPECT_EQ(picker->_texture->height(), 8);
  EXPECT_EQ(picker->paletteButtons[1]->Image->color(), engine::Color::white());
  // Valid indices are 0 to 2, so 5 leaves both the texture and the highlighted button as they
  // were.
  picker->SelectPaletteButon(5);
  EXPECT_EQ(picker->_texture->height(), 8);
  EXPECT_EQ(picker->paletteButtons[1]->Image->color(), engine::Color::white());
}

TEST_F(ColorPickerTest, DraggingOverThePaletteSamplesItsPixels) {
  // These two points are opposite corners: the edges belong to the palette, and one pixel further
  // does not.
  EXPECT_TRUE(picker->Inside({150.f, 250.f}));
  EXPECT_TRUE(picker->Inside({250.f, 350.f}));
  EXPECT_FALSE(picker->Inside({251.f, 300.f}));
  // x: (225 - 150) / 100 * 64 = 48. y: (275 - 250) / 100 * 64 = 16.
  EXPECT_EQ(picker->TextureCoordinate({225.f, 275.f}), engine::Vector2Int(48, 16));

  picker->SetColor(engine::Color::black());
  // The first flag stands for a press in this frame, the second for a drag.
  picker->Step(true, false, {400.f, 400.f});  // a press outside does nothing
  EXPECT_EQ(picker->position, engine::Vector2(0.f));
  picker->Step(true, false, {210.f, 290.f});
  EXPECT_EQ(picker->position, engine::Vector2(210.f, 290.f));
  EXPECT_EQ(picker->GetColor(), engine::Color::black());  // a press places the aim only
  // Each drag frame measures from the previous drag position.
  picker->Step(false, true, {220.f, 300.f});
  picker->Step(false, true, {230.f, 320.f});
  // The position trails the finger by one drag frame: with the finger at (230, 320) it holds the
  // earlier point (220, 300), and the colour is sampled there.
  EXPECT_EQ(picker->position, engine::Vector2(220.f, 300.f));
  EXPECT_EQ(picker->GetColor(), PixelAt({220.f, 300.f}));
  EXPECT_TRUE(picker->AimRT->gameObject()->activeSelf());
  const engine::Color sampled = picker->GetColor();
  picker->Step(false, true, {500.f, 320.f});  // left the palette: no more sampling
  EXPECT_EQ(picker->GetColor(), sampled);
}

TEST_F(ColorPickerTest, EachFrameReadsTheMobileInputFlags) {
  using CorvalleTools::MobileInputs::MobileInputs;
  // The input state is static and read by the picker's own frame update, so no Step call is made
  // here. The Up at the end releases the press again.
  MobileInputs::Down({210.f, 290.f});
  MobileInputs::position = {210.f, 290.f};
  w.Frames(1);
  EXPECT_EQ(picker->position, engine::Vector2(210.f, 290.f));
  MobileInputs::Up({210.f, 290.f});
}

TEST_F(ColorPickerTest, ValidateAndCancelRaiseThenHide) {
  engine::Color got = engine::Color::clear();
  int cancelled = 0;
  picker->Validated.Subscribe([&](engine::Color c) { got = c; });
  picker->Cancelled.Subscribe([&] { ++cancelled; });
  picker->SetColor(engine::Color(0.f, 0.f, 1.f, 1.f));
  picker->Validate();
  EXPECT_EQ(got, engine::Color(0.f, 0.f, 1.f, 1.f));
  EXPECT_FALSE(picker->gameObject()->activeSelf());
  // Validate has hidden the panel. Without showing it again, the last check would pass even if
  // Cancel hid nothing.
  picker->Show();
  picker->Cancel();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(picker->gameObject()->activeSelf());
}

}  // namespace
}  // namespace consoletest
