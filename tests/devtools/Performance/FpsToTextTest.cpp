/*
 * Runs the frame rate display at fixed step lengths and checks the text, its colour, how often it
 * is rewritten and what happens without a target. The component reads the rate from the engine's
 * steps and writes to the Text it was given, so each test wires that Text before the first step.
 */
#include "devtools/Performance/FpsToText.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using CorvalleTools::Performance::FpsToText;

TEST(FpsToTextTest, ShowsTheRateWithItsColourAndCapsTheZeroAllocText) {
  struct Case {
    double fps;
    bool zeroAlloc;
    std::string text;
    engine::Color color;
  };
  const std::vector<Case> cases = {
      {350.0, true, "299+", engine::Color::green()},
      {45.0, false, "45", engine::Color::yellow()},
      {25.0, true, "25", engine::Color::red()},
  };
  for (const Case& c : cases) {
    engine::Engine eng;
    auto* go = engine::CreateUiObject("Fps");
    auto* text = go->AddComponent<engine::Text>();
    auto* fps = go->AddComponent<FpsToText>();
    fps->TargetText = text;
    fps->ZeroAllocOnly = c.zeroAlloc;
    // A step of 1 / fps seconds makes the rate exact, and 40 of them leave room for several
    // rewrites before the text is read.
    for (int i = 0; i < 40; ++i) eng.Step(1.0 / c.fps);
    EXPECT_EQ(text->text(), c.text) << c.fps;
    EXPECT_EQ(text->color(), c.color) << c.fps;
  }
}

TEST(FpsToTextTest, TheTextChangesOnceEveryUpdateTextEveryPlusTwoFrames) {
  for (int every : {0, 1, 3}) {
    engine::Engine eng;
    auto* go = engine::CreateUiObject("Fps");
    auto* text = go->AddComponent<engine::Text>();
    auto* fps = go->AddComponent<FpsToText>();
    fps->TargetText = text;
    fps->UpdateTextEvery = every;
    std::vector<int> shownAt;
    for (int frame = 1; frame <= 3 * (every + 2); ++frame) {
      // The rate stays the same, so a rewrite would put back equal text; the dash makes each write
      // visible.
      text->SetText("-");
      eng.Step(1.0 / 50);
      if (text->text() != "-") shownAt.push_back(frame);
    }
    // Three full periods hold three writes wherever the first one falls. With every = 3 that is 15
    // frames with writes 5 apart.
    ASSERT_EQ(shownAt.size(), 3u) << every;
    EXPECT_EQ(shownAt[1] - shownAt[0], every + 2) << every;
    EXPECT_EQ(shownAt[2] - shownAt[1], every + 2) << every;
  }
}

TEST(FpsToTextTest, WithoutATextItSwitchesItselfOff) {
  engine::Engine eng;
  auto* fps = engine::GameObject::Create("Fps")->AddComponent<FpsToText>();
  eng.Step(0.02);
  EXPECT_FALSE(fps->enabled());
  // The table's last entry stands for its own rate and all above it, which is why 350 shows as
  // "299+".
  EXPECT_EQ(FpsToText::FpsStringMap()[298], "298");
  EXPECT_EQ(FpsToText::FpsStringMap()[299], "299+");
}

}  // namespace
