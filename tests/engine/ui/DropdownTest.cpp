/*
 * Drives a dropdown both through its methods and through scripted taps on the screen. The fixture
 * builds the box, caption, hidden list and item template by hand, then records every notified
 * value. Comparing that record with the current value and caption separates real changes from
 * silent ones. Taps go through the event system, so the positions in the tests depend on the
 * layout made in the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vector2;

class DropdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(800, 600);
    canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeEventSystem();
    engine::Image* box = uitest::MakeImage("Dropdown", canvas->transform(), {400.f, 500.f}, {200.f, 40.f});
    dropdown = box->gameObject()->AddComponent<engine::Dropdown>();
    dropdown->captionText = uitest::MakeStretched("Caption", box->transform())->AddComponent<engine::Text>();
    // The caption is stretched over the whole box; as a raycast target it would be hit in front of
    // it.
    dropdown->captionText->raycastTarget = false;
    // The list hangs below the box: its top edge on the box's bottom edge.
    engine::GameObject* list = engine::CreateUiObject("List", box->transform());
    auto* listRt = uitest::Rt(list);
    // The box is 40 high and centred on y 500, so its bottom edge is at 480. Anchored there by its
    // top, the list reaches from 480 down to 180 and takes its width from the box.
    listRt->SetAnchorMin({0.f, 0.f});
    listRt->SetAnchorMax({1.f, 0.f});
    listRt->SetPivot({0.5f, 1.f});
    listRt->SetSizeDelta({0.f, 300.f});
    listRt->SetAnchoredPosition({0.f, 0.f});
    dropdown->listRect = listRt;
    engine::GameObject* item = engine::CreateUiObject("Item", list->transform());
    uitest::Rt(item)->SetAnchorMin({0.f, 1.f});
    uitest::Rt(item)->SetAnchorMax({1.f, 1.f});
    uitest::Rt(item)->SetSizeDelta({0.f, 50.f});
    item->AddComponent<engine::Image>();
    uitest::MakeStretched("Label", item->transform())->AddComponent<engine::Text>()->raycastTarget = false;
    dropdown->itemTemplate = item;
    // Keeping each value in order lets a test see repeated notifications, not just the last value.
    dropdown->onValueChanged().Subscribe([this](int v) { values.push_back(v); });
    eng.Step(1.0 / 60.0);
  }
  // Press and release fall in different frames; running three lets the whole tap finish before the
  // caller checks anything.
  void Tap(Vector2 p) {
    engine::ScriptedInput::Get().Tap(0, p);
    eng.StepFrames(3);
  }

  // Declared first, so the engine exists before SetUp creates objects in it; the pointers below do
  // not own theirs.
  engine::Engine eng;
  engine::Canvas* canvas = nullptr;
  engine::Dropdown* dropdown = nullptr;
  std::vector<int> values;
};

TEST_F(DropdownTest, OptionsSelectionAndCaption) {
  dropdown->ClearOptions();
  dropdown->AddOptions({"None", "Regenerate", "Instant"});
  dropdown->SetValueWithoutNotify(0);
  EXPECT_EQ(dropdown->captionText->text(), "None");
  dropdown->SetValue(2);
  // Setting the value it already has must not notify, so values ends up with a single 2.
  dropdown->SetValue(2);
  dropdown->SetValue(9);  // clamped to the last option: no change
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText->text(), "Instant");
  EXPECT_EQ(values, (std::vector<int>{2}));
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(dropdown->captionText->text(), "");
  EXPECT_EQ(values, (std::vector<int>{2}));  // clearing does not notify
}

TEST_F(DropdownTest, AClickOpensTheListAndAClickOnAnItemChoosesIt) {
  dropdown->AddOptions({"Zero", "One", "Five"});
  dropdown->listRect->SetSizeDelta({0.f, 100.f * 3});  // the list's height set by its user
  // The fixture never hides the list; the dropdown itself keeps it off until it is opened.
  EXPECT_FALSE(dropdown->listRect->gameObject()->activeSelf());
  Tap({400.f, 500.f});
  ASSERT_TRUE(dropdown->isExpanded());
  EXPECT_TRUE(dropdown->listRect->gameObject()->activeSelf());
  // Items 50 high from the list's top (y 480): the third spans 380..330.
  Tap({400.f, 355.f});
  EXPECT_FALSE(dropdown->isExpanded());
  // y 355 lies in the third item, which is index 2.
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText->text(), "Five");
  EXPECT_EQ(values, (std::vector<int>{2}));
  Tap({400.f, 500.f});
  Tap({400.f, 500.f});  // a second click on the box closes it unchanged
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(values, (std::vector<int>{2}));
}

}  // namespace
