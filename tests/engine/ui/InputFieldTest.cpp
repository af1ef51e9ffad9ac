/*
 * Drives two input fields on an 800 x 600 canvas with scripted taps, typing and key presses, and
 * checks their text, focus and events. Each helper queues its input and then steps the engine, so
 * a test can check the result as soon as the helper returns. The first field's four events append
 * to one shared log, which pins both what was sent and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Screen.h"
#include "engine/ui/InputField.h"

namespace {

using engine::Vector2;

class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(800, 600);
    canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeEventSystem();
    field = MakeField("Field", {200.f, 300.f});
    other = MakeField("Other", {600.f, 300.f});
    // Only the first field writes to the log; what the second field sends must be checked through
    // its own state.
    field->onValueChanged().Subscribe([this](const std::string& s) { log.push_back("changed:" + s); });
    field->onEndEdit().Subscribe([this](const std::string& s) { log.push_back("end:" + s); });
    field->onSelect().Subscribe([this](const std::string& s) { log.push_back("select:" + s); });
    field->onDeselect().Subscribe([this](const std::string& s) { log.push_back("deselect:" + s); });
    eng.Step(1.0 / 60.0);
  }
  engine::InputField* MakeField(const std::string& name, Vector2 at) {
    engine::Image* box = uitest::MakeImage(name, canvas->transform(), at, {200.f, 40.f});
    auto* f = box->gameObject()->AddComponent<engine::InputField>();
    f->textComponent = uitest::MakeStretched("Text", box->transform())->AddComponent<engine::Text>();
    // The text is stretched over the box, so it gives up raycasts and leaves the box image as the
    // tap target.
    f->textComponent->raycastTarget = false;
    return f;
  }
  void Tap(Vector2 p) {
    engine::ScriptedInput::Get().Tap(0, p);
    eng.StepFrames(3);
  }
  void Type(const std::string& s) {
    engine::ScriptedInput::Get().Type(s);
    eng.Step(1.0 / 60.0);
  }
  void Key(engine::KeyCode k) {
    engine::ScriptedInput::Get().KeyPress(k);
    eng.StepFrames(2);
  }

  engine::Engine eng;
  engine::Canvas* canvas = nullptr;
  engine::InputField* field = nullptr;
  engine::InputField* other = nullptr;
  std::vector<std::string> log;
};

TEST_F(InputFieldTest, TypingReachesOnlyTheSelectedFieldAndReturnEndsTheEdit) {
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  Tap({200.f, 300.f});
  ASSERT_TRUE(field->isFocused());
  Type("12");
  Type("\xC3\xA9");  // é, two bytes
  // Backspace has to take off both bytes of the é: the value returns to "12", not to "12" plus
  // half a character.
  Key(engine::KeyCode::Backspace);
  Type(".5");
  EXPECT_EQ(field->text(), "12.5");
  EXPECT_EQ(field->textComponent->text(), "12.5");
  EXPECT_EQ(other->text(), "");
  Key(engine::KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  // Each typed chunk gives one change, not one per character, and the end of the edit comes before
  // the deselect.
  EXPECT_EQ(log, (std::vector<std::string>{"select:", "changed:12", "changed:12\xC3\xA9", "changed:12", "changed:12.5",
                                           "end:12.5", "deselect:12.5"}));
}

TEST_F(InputFieldTest, APressElsewhereOrAnotherFieldDeselects) {
  Tap({200.f, 300.f});
  Tap({400.f, 100.f});  // on the canvas, off both fields
  EXPECT_FALSE(field->isFocused());
  Tap({200.f, 300.f});
  Tap({600.f, 300.f});
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(other->isFocused());
  // An edit that changed nothing still ends, with empty text, before its deselect.
  EXPECT_EQ(log, (std::vector<std::string>{"select:", "end:", "deselect:", "select:", "end:", "deselect:"}));
  // Deactivating the object drops focus at once, with no frame stepped in between.
  other->gameObject()->SetActive(false);
  EXPECT_FALSE(other->isFocused());
}

TEST_F(InputFieldTest, SetWithoutNotifyShowsTheTextQuietlyAndColourGoesToTheText) {
  field->SetTextWithoutNotify("7");
  EXPECT_EQ(field->textComponent->text(), "7");
  EXPECT_TRUE(log.empty());
  // Setting the value already shown counts as no change, even through the notifying setter.
  field->SetText("7");
  EXPECT_TRUE(log.empty());
  field->SetText("8");
  EXPECT_EQ(log, (std::vector<std::string>{"changed:8"}));
  field->SetTextColor(engine::Color::black());
  EXPECT_EQ(field->textComponent->color(), engine::Color::black());
  EXPECT_EQ(field->textColor(), engine::Color::black());
}

}  // namespace
