/*
 * Checks the console's rows, the small editors made for each marked field and method of a
 * subscribed component. Tuned supplies a member for each kind of row, and the fixture subscribes
 * it, refreshes the console and unfolds its group. The tests then work a row's control and read
 * the field, or change the field and run a frame to see the row follow. Further tests cover what
 * happens to rows and groups when their target is destroyed, and how the toggle moves.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ConsoleWorld.h"
#include "devtools/MobileDebugger/ColorAgent.h"
#include "devtools/MobileDebugger/CounterAgent.h"
#include "devtools/MobileDebugger/DropAgent.h"
#include "devtools/MobileDebugger/InputFieldAgent.h"
#include "devtools/MobileDebugger/MethodAgent.h"
#include "devtools/MobileDebugger/NiceToggle.h"
#include "devtools/MobileDebugger/SliderAgent.h"
#include "devtools/MobileDebugger/ToggleAgent.h"
#include "devtools/MobileDebugger/VectorAgent.h"
#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"

namespace consoletest {
namespace {

using Command = MobileDebugger::Command;

// Far is 5 and not 2, so its value differs from its place in a dropdown. A row that mixed up the
// two would fail the tests.
enum class Mode { Off = 0, On = 1, Far = 5 };
GM_ENUM(Mode, "Tests.Console.Mode", {{"Off", 0}, {"On", 1}, {"Far", 5}});

// The component under edit. Its start values matter: the tests compute their expected results from
// them.
class Tuned : public engine::Behaviour {
  GM_OBJECT(Tuned, engine::Behaviour)
 public:
  float speed = 1.f;       // slider 0..25
  int level = 0;           // slider 0..25
  int flat = 7;            // slider 5..5: no range
  int steps = 10;          // counter by 5
  int typed = 3;           // input field
  float amount = 2.f;      // counter by 0.5
  float ratio = 0.5f;      // input field
  std::string label = "a";
  bool flag = false;
  Mode mode = Mode::Far;
  engine::Vector2 coord{1.f, 2.f};
  engine::Vector3 pos{0.f};
  engine::Color tint = engine::Color::white();
  std::vector<int> list;   // no row
  int changes = 0;
  std::string placed;

  void OnChange() { ++changes; }
  void Place(std::string name, Mode m) { placed = name + ":" + std::to_string(static_cast<int>(m)); }
  void Fail() { throw std::runtime_error("broken on purpose"); }
  void Aim(std::vector<int>) {}
};

GM_REGISTER(Tuned, "Tests.Console.Tuned") {
  // Stores the command as JSON in an attribute on the field. The command's arguments help choose
  // the row: two numbers make a slider, one number a counter with that step, and none leaves the
  // choice to the field's type.
  auto mark = [&](const char* name, auto member, Command c) { t.Field(name, member).Attr(Command::kName, c.ToJson()); };
  mark("speed", &Tuned::speed, Command(0.f, 25.f));
  mark("level", &Tuned::level, Command(0, 25));
  mark("flat", &Tuned::flat, Command(5, 5));
  mark("steps", &Tuned::steps, Command(5));
  mark("typed", &Tuned::typed, Command());
  mark("amount", &Tuned::amount, Command(0.5f));
  mark("ratio", &Tuned::ratio, Command());
  mark("label", &Tuned::label, Command());
  // On a field the text names the method to call after an edit; on a method, as with Place below,
  // it is the description shown in the row.
  mark("flag", &Tuned::flag, Command("OnChange"));
  mark("mode", &Tuned::mode, Command());
  mark("coord", &Tuned::coord, Command());
  mark("pos", &Tuned::pos, Command());
  mark("tint", &Tuned::tint, Command());
  mark("list", &Tuned::list, Command());
  // Registered without a command, so it can be called by name but gets no row of its own.
  t.Method("OnChange", &Tuned::OnChange);
  t.Method("Place", &Tuned::Place, {Command("Put it somewhere").Attribute()},
           engine::MethodOptions::Params({{"name", std::nullopt}, {"m", std::nullopt}}));
  t.Method("Fail", &Tuned::Fail, {Command().Attribute()});
  t.Method("Aim", &Tuned::Aim, {Command().Attribute()});
}

// Rows of the group in order: methods first, then the fields as registered (the list has none).
enum RowIndex { kPlace, kFail, kAim, kSpeed, kLevel, kFlat, kSteps, kTyped, kAmount, kRatio, kLabel, kFlag, kMode, kCoord, kPos, kTint };

struct ConsoleRowsTest : ::testing::Test {
  ConsoleWorld w;
  engine::LogCapture logs;
  Tuned* tuned = nullptr;

  // Refresh builds groups from the components subscribed so far, so Subscribe has to come first.
  // The group is then unfolded and one frame run before a test touches its rows.
  void SetUp() override {
    tuned = engine::GameObject::Create("Tuned")->AddComponent<Tuned>();
    MobileDebugger::Subscribe(tuned);
    w.gui->Refresh();
    w.Group()->Fold(false);
    w.Frames(1);
  }
};

TEST_F(ConsoleRowsTest, EachMarkedMemberGetsTheRowOfItsKind) {
  ASSERT_EQ(w.gui->_minions.size(), 1u);
  // Three methods and fourteen marked fields, less the list, which is only logged: 3 + 13 = 16.
  ASSERT_EQ(w.Group()->agents.size(), 16u);
  EXPECT_NE(w.Row<MethodAgent>(kPlace), nullptr);
  EXPECT_NE(w.Row<SliderAgent>(kSpeed), nullptr);
  EXPECT_NE(w.Row<SliderAgent>(kLevel), nullptr);
  EXPECT_NE(w.Row<CounterAgent>(kSteps), nullptr);
  EXPECT_NE(w.Row<InputFieldAgent>(kTyped), nullptr);
  EXPECT_NE(w.Row<CounterAgent>(kAmount), nullptr);
  EXPECT_NE(w.Row<InputFieldAgent>(kRatio), nullptr);
  EXPECT_NE(w.Row<InputFieldAgent>(kLabel), nullptr);
  EXPECT_NE(w.Row<ToggleAgent>(kFlag), nullptr);
  EXPECT_NE(w.Row<DropAgent>(kMode), nullptr);
  EXPECT_NE(w.Row<VectorAgent>(kCoord), nullptr);
  EXPECT_NE(w.Row<VectorAgent>(kPos), nullptr);
  EXPECT_NE(w.Row<ColorAgent>(kTint), nullptr);
  EXPECT_TRUE(logs.Contains("List isn't supported (yet) in the Varno inspector."));
  EXPECT_EQ(w.Group()->Title->text(), "<size=15.75><b>Tests.Console.Tuned</b></size>");
}

TEST_F(ConsoleRowsTest, SlidersWriteTheirRangeAndRoundForInts) {
  // The slider itself runs from 0 to 1 and is scaled to the field's range, here 0.5 * 25 = 12.5.
  w.Row<SliderAgent>(kLevel)->Slider->SetValue(0.5f);
  EXPECT_EQ(tuned->level, 12);  // 12.5 to the even neighbour
  w.Row<SliderAgent>(kSpeed)->Slider->SetValue(0.2f);
  EXPECT_FLOAT_EQ(tuned->speed, 5.f);
  // The other direction: a field changed from outside shows on the next frame, as 20 / 25 = 0.8.
  tuned->speed = 20.f;
  w.Frames(1);
  EXPECT_FLOAT_EQ(w.Row<SliderAgent>(kSpeed)->Slider->value(), 0.8f);
  EXPECT_EQ(w.Row<SliderAgent>(kSpeed)->CurrentText->text(), "20.0");
}

TEST_F(ConsoleRowsTest, ASliderWithoutRangeChangesNothing) {
  SliderAgent* flat = w.Row<SliderAgent>(kFlat);
  EXPECT_FALSE(flat->HasRange());
  // A range of 5 to 5 has no width to scale by. The move is ignored, the slider returns to 0 on
  // the next frame, and the text still shows the field's own 7, though that lies outside the
  // range.
  flat->Slider->SetValue(0.7f);
  w.Frames(1);
  EXPECT_EQ(tuned->flat, 7);
  EXPECT_EQ(flat->Slider->value(), 0.f);
  EXPECT_EQ(flat->CurrentText->text(), "7");
}

TEST_F(ConsoleRowsTest, CountersStepByTheirStep) {
  CounterAgent* steps = w.Row<CounterAgent>(kSteps);
  EXPECT_EQ(steps->ForwardText->text(), "+5");
  steps->ForwardButton->Click();
  // From 10, one step forward gives 15; two steps back then give 5.
  EXPECT_EQ(tuned->steps, 15);
  steps->BackwardButton->Click();
  steps->BackwardButton->Click();
  EXPECT_EQ(tuned->steps, 5);
  w.Row<CounterAgent>(kAmount)->Backward();
  EXPECT_FLOAT_EQ(tuned->amount, 1.5f);
  // A step of 0.5 on an int field rounds to 0.
  steps->Load(0.5f);
  steps->Forward();
  EXPECT_EQ(tuned->steps, 5);
  w.Frames(1);
  EXPECT_EQ(steps->CurrentText->text(), "5");
}

TEST_F(ConsoleRowsTest, InputRowsParseByTheLoadedValue) {
  // Sets the text without an event and then calls the edit handler itself, so each entry is
  // handled once.
  auto type = [&](RowIndex i, const std::string& text) {
    InputFieldAgent* row = w.Row<InputFieldAgent>(i);
    row->Input->SetTextWithoutNotify(text);
    row->InputEdit();
  };
  // The field holds an int, so a fraction is refused and the old 3 stays; it is not rounded.
  type(kTyped, "12.5");
  EXPECT_EQ(tuned->typed, 3);
  type(kTyped, "12");
  EXPECT_EQ(tuned->typed, 12);
  type(kRatio, "0.25");
  EXPECT_FLOAT_EQ(tuned->ratio, 0.25f);
  // The first two can be read as floats but are not finite, and 1e39 is above the largest float,
  // about 3.4e38. The log is cleared each time, so every bad text has to give its own single
  // warning.
  for (const char* bad : {"nan", "inf", "1e39"}) {
    logs.Clear();
    type(kRatio, bad);
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1) << bad;
  }
  EXPECT_FLOAT_EQ(tuned->ratio, 0.25f);
  type(kLabel, "hello there");
  EXPECT_EQ(tuned->label, "hello there");
  // Shown again from the field while not selected.
  tuned->typed = 99;
  w.Frames(1);
  EXPECT_EQ(w.Row<InputFieldAgent>(kTyped)->Input->text(), "99");
}

TEST_F(ConsoleRowsTest, ToggleWritesAndCallsTheDescribedMethodAfterTheEdit) {
  ToggleAgent* row = w.Row<ToggleAgent>(kFlag);
  // The press writes the field at once, while the described method waits for a later frame. Code
  // that depends on OnChange can't expect it to have run when Press returns.
  row->NiceToggle->Press();
  EXPECT_TRUE(tuned->flag);
  EXPECT_EQ(tuned->changes, 0);  // called on a later frame
  w.Frames(2);
  EXPECT_EQ(tuned->changes, 1);
}

TEST_F(ConsoleRowsTest, DropdownStartsAtTheCurrentValueWithoutNotifying) {
  DropAgent* row = w.Row<DropAgent>(kMode);
  ASSERT_EQ(row->Dropdown->options.size(), 3u);
  EXPECT_EQ(row->Dropdown->options[2].text, "Far");
  // Far has the value 5 but is the third option, so the dropdown stands at 2.
  EXPECT_EQ(row->Dropdown->value(), 2);
  EXPECT_FLOAT_EQ(row->Content->sizeDelta().y, 300.f);
  int edits = 0;
  row->Edited.Subscribe([&] { ++edits; });
  // Loading again with a listener attached shows that setting the start value raises no edit. The
  // two later changes raise one each.
  row->Load();
  EXPECT_EQ(edits, 0);
  row->Dropdown->SetValue(1);
  EXPECT_EQ(tuned->mode, Mode::On);
  row->Dropdown->SetValue(2);
  EXPECT_EQ(tuned->mode, Mode::Far);
  EXPECT_EQ(edits, 2);
}

TEST_F(ConsoleRowsTest, VectorRowsEditComponentByComponent) {
  VectorAgent* coord = w.Row<VectorAgent>(kCoord);
  // A vector row has three inputs; for a Vector2 the third is switched off.
  EXPECT_EQ(coord->_count, 2);
  EXPECT_FALSE(coord->Inputs[2]->gameObject()->activeSelf());
  EXPECT_EQ(coord->Inputs[1]->Input->text(), "2");
  coord->Inputs[1]->Input->SetTextWithoutNotify("4.5");
  coord->Inputs[1]->InputEdit();
  // Only y was typed, so x keeps its 1.
  EXPECT_EQ(tuned->coord, engine::Vector2(1.f, 4.5f));
  VectorAgent* pos = w.Row<VectorAgent>(kPos);
  EXPECT_EQ(pos->_count, 3);
  pos->Inputs[2]->Input->SetTextWithoutNotify("-3");
  pos->Inputs[2]->InputEdit();
  EXPECT_EQ(tuned->pos, engine::Vector3(0.f, 0.f, -3.f));
}

TEST_F(ConsoleRowsTest, ColourRowTakesThePickersValidatedColour) {
  // This picker has no palette, text field or previews, so the test also needs its colour and
  // events to work without them.
  auto* picker = engine::GameObject::Create("Picker")->AddComponent<ColorPicker>();
  w.gui->ColorPicker = picker;
  ColorAgent* row = w.Row<ColorAgent>(kTint);
  EXPECT_EQ(row->Text->text(), "#FFFFFFFF");
  row->Button->Click();
  // The click hands the field's current colour to the picker before anything is chosen.
  EXPECT_EQ(picker->GetColor(), engine::Color::white());
  picker->SetColor(engine::Color(1.f, 0.f, 0.f, 1.f));
  picker->Validate();
  EXPECT_EQ(tuned->tint, engine::Color(1.f, 0.f, 0.f, 1.f));
  // The row's text includes alpha, hence eight digits, while the picker's own field shows six.
  EXPECT_EQ(row->Text->text(), "#FF0000FF");
  EXPECT_FALSE(picker->gameObject()->activeSelf());
}

TEST_F(ConsoleRowsTest, MethodRowsStartFromStandInArgumentsAndCatchFailures) {
  MethodAgent* place = w.Row<MethodAgent>(kPlace);
  ASSERT_EQ(place->_parametorObjects.size(), 2u);
  // Arguments without a default start from a value made up for their type: the word "string" for
  // text and 0, kept as a plain number, for the enum.
  EXPECT_EQ(*place->_parametorObjects[0], "string");
  EXPECT_EQ(*place->_parametorObjects[1], 0);
  ASSERT_EQ(place->arguments.size(), 2u);
  EXPECT_EQ(place->arguments[0]->Title->text(), "name");
  EXPECT_NE(dynamic_cast<DropAgent*>(place->arguments[1].get()), nullptr);
  place->ExecuteButton->Click();
  EXPECT_EQ(tuned->placed, "string:0");
  // Option 2 is Far, so the method receives 5.
  static_cast<DropAgent*>(place->arguments[1].get())->Dropdown->SetValue(2);
  EXPECT_TRUE(place->Execute());
  EXPECT_EQ(tuned->placed, "string:5");
  EXPECT_EQ(place->Title->text(), "<size=15.75>Place</size>\n<size=9><color=#808080>Put it somewhere</size>");

  // The exception thrown by Fail stops inside Execute, which logs it and returns false.
  EXPECT_FALSE(w.Row<MethodAgent>(kFail)->Execute());
  EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "broken on purpose"));

  // A list argument has no default: execute is off, with a warning at load.
  EXPECT_FALSE(w.Row<MethodAgent>(kAim)->ExecuteButton->interactable());
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "Tests.Console.Tuned.Aim"));
}

TEST_F(ConsoleRowsTest, RowsLeaveWhenTheirTargetGoesAndMethodRowsStay) {
  engine::Object::Destroy(tuned->gameObject());
  w.Frames(2);
  ASSERT_EQ(w.gui->_minions.size(), 1u);
  // The thirteen field rows are gone. The method rows stay, and so does their group, but executing
  // one now returns false.
  EXPECT_EQ(w.Group()->agents.size(), 3u);  // the method rows
  EXPECT_NE(w.Row<MethodAgent>(0), nullptr);
  EXPECT_FALSE(w.Row<MethodAgent>(0)->Execute());
}

TEST(ConsoleRowsGroupTest, AGroupOfFieldRowsLeavesWithItsLastRow) {
  ConsoleWorld w;
  auto* tuned = engine::GameObject::Create("T")->AddComponent<Tuned>();
  MobileDebugger::Subscribe(tuned);
  // With no template for method rows, the group holds field rows only, so nothing keeps it once
  // they leave.
  w.gui->MethodAgent = nullptr;  // no method rows
  w.gui->Refresh();
  w.Group()->Fold(false);
  w.Frames(1);
  // A Ref turns false when its object is destroyed, which a plain pointer could not show.
  engine::Ref<Minion> group = w.Group();
  engine::Object::Destroy(tuned->gameObject());
  w.Frames(3);
  EXPECT_FALSE(group);
  EXPECT_TRUE(w.gui->_minions.empty());
}

TEST(NiceToggleTest, InstantMovesAtOnceElseEases) {
  ConsoleWorld w;
  auto* row = engine::Instantiate(*ConsoleWorld::Template("ToggleAgent"), w.canvas->transform())->GetComponent<ToggleAgent>();
  row->_linked = true;  // kept without a target
  NiceToggle* t = row->NiceToggle.get();
  t->Initialize(false);
  const float off = t->centerRT->localPosition().x;
  // Off lies left of the centre, and on is its mirror image at -off.
  EXPECT_LT(off, 0.f);
  t->instant = true;
  t->Press();
  EXPECT_FLOAT_EQ(t->centerRT->localPosition().x, -off);
  EXPECT_EQ(t->backImage->color(), t->trueSet.backColor);
  t->instant = false;
  t->Press();
  w.Frames(1);
  // After one frame the knob must be strictly between the two ends; 180 frames, or 3 seconds,
  // bring it to rest.
  const float x1 = t->centerRT->localPosition().x;
  EXPECT_GT(x1, off);
  EXPECT_LT(x1, -off);
  EXPECT_NE(t->backImage->color(), t->falseSet.backColor);
  w.Frames(180);
  EXPECT_NEAR(t->centerRT->localPosition().x, off, 0.01f);
  EXPECT_EQ(t->text->text(), "OFF");
}

}  // namespace
}  // namespace consoletest
