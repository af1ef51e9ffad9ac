/*
 * Builds a slider on an 800 by 600 canvas and checks its value, its notifications and its response
 * to a scripted pointer. Each test gets a new fixture, whose subscription collects the notified
 * values in order. Pointer tests queue a gesture and then step the engine, because the gesture is
 * played over the frames that follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Screen.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Vector2;

class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(800, 600);
    canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeEventSystem();
    // 200 wide, from x 300 to 500.
    engine::Image* track = uitest::MakeImage("Slider", canvas->transform(), {400.f, 300.f}, {200.f, 20.f});
    slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = uitest::Rt(uitest::MakeStretched("Fill", track->transform()));
    slider->handleRect = uitest::Rt(engine::CreateUiObject("Handle", track->transform()));
    slider->onValueChanged().Subscribe([this](float v) { values.push_back(v); });
    eng.Step(1.0 / 60.0);
  }

  engine::Engine eng;
  engine::Canvas* canvas = nullptr;
  engine::Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, ValuesClampRoundAndNotifyOnlyWhenMoved) {
  slider->SetMinValue(0.f);
  slider->SetMaxValue(25.f);
  slider->SetValue(30.f);
  EXPECT_EQ(slider->value(), 25.f);
  slider->SetValue(25.f);
  slider->SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 12.5f);
  slider->SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(slider->value(), 12.f);  // 12.5 rounds to the even neighbour
  // The silent setter still rounds: 3.4 becomes 3. It must leave no fourth entry in the list
  // compared below.
  slider->SetValueWithoutNotify(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3.f);
  // The repeated 25 is missing here because setting the current value is no change.
  EXPECT_EQ(values, (std::vector<float>{25.f, 12.5f, 12.f}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 3.f / 25.f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 3.f / 25.f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 3.f / 25.f);
}

TEST_F(SliderTest, PressAndDragMoveTheValueToThePointer) {
  // The track starts at x 300 and is 200 wide, so x 350 gives (350 - 300) / 200 = 0.25.
  engine::ScriptedInput::Get().Tap(0, {350.f, 300.f});
  eng.StepFrames(3);
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  engine::ScriptedInput::Get().Drag(0, {350.f, 300.f}, {700.f, 300.f}, 4);
  eng.StepFrames(7);
  EXPECT_FLOAT_EQ(slider->value(), 1.f);  // past the right end: clamped
}

TEST_F(SliderTest, NoRangeWhenMinimumEqualsMaximum) {
  slider->SetMinValue(5.f);
  slider->SetMaxValue(5.f);
  // Changing the bounds can itself move the value and notify, so only what comes after this
  // counts.
  values.clear();
  EXPECT_EQ(slider->value(), 5.f);
  EXPECT_EQ(slider->normalizedValue(), 0.f);
  slider->SetNormalizedValue(0.8f);
  engine::ScriptedInput::Get().Tap(0, {450.f, 300.f});
  eng.StepFrames(3);
  EXPECT_EQ(slider->value(), 5.f);
  EXPECT_TRUE(values.empty());
}

}  // namespace
