/*
 * Feeds scripted touches and mouse input through whole frames and compares the order of events
 * that objects receive. Recorders append entries such as "down:Panel#0", made of the event, the
 * object's name and the finger, to a log shared by all objects of a test. The exact sequence
 * therefore also proves that nobody else got an event. Input is queued first and handled only when
 * frames run, so each test queues, steps, then compares.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::GameObject;
using engine::ScriptedInput;
using engine::Vector2;
using uitest::MakeCanvas;
using uitest::MakeImage;
using Log = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

// Members are initialised in the order they are declared: the engine has to come first, because
// the event system and canvas are created inside it.
struct Scene {
  engine::Engine eng;
  engine::EventSystem* events = uitest::MakeEventSystem();
  engine::Canvas* canvas = MakeCanvas("Canvas");
  ScriptedInput& input = ScriptedInput::Get();
  void Frames(int n) { eng.StepFrames(n, kFrame); }
};

TEST(EventSystemTest, EventsReachTheNearestHandlerUpTheHierarchy) {
  Scene s;
  Log log;
  // Positions count from the parent's lower-left corner. The panel spans 100..300, so the label at
  // (100, 100) in it is centred on the screen point (200, 200), where the taps land.
  GameObject* panel = MakeImage("Panel", s.canvas->transform(), {200.f, 200.f}, {200.f, 200.f})->gameObject();
  uitest::Record(panel, log);
  // A label over the panel without handlers: its events go up to the panel.
  auto* label = MakeImage("Label", panel->transform(), {100.f, 100.f}, {50.f, 50.f});
  s.input.Tap(0, {200.f, 200.f});
  s.Frames(3);
  EXPECT_EQ(log, (Log{"enter:Panel#0", "down:Panel#0", "up:Panel#0", "click:Panel#0", "exit:Panel#0"}));

  // A button on the label takes the click; the press still goes to the panel's down
  // handler, so neither clicks: the click needs press and release on one handler.
  auto* button = label->gameObject()->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick().Subscribe([&] { ++clicks; });
  // The recorder on the panel stays for the whole test, so the log is emptied before each new tap.
  log.clear();
  s.input.Tap(0, {200.f, 200.f});
  s.Frames(3);
  EXPECT_EQ(log, (Log{"enter:Panel#0", "down:Panel#0", "up:Panel#0", "exit:Panel#0"}));
  EXPECT_EQ(clicks, 0);

  // With its own down handler the label takes both.
  uitest::Record(label->gameObject(), log);
  log.clear();
  s.input.Tap(0, {200.f, 200.f});
  s.Frames(3);
  EXPECT_EQ(log, (Log{"enter:Label#0", "down:Label#0", "up:Label#0", "click:Label#0", "exit:Label#0"}));
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, DragsAndClicksPerFinger) {
  Scene s;
  Log log;
  uitest::Record(MakeImage("Left", s.canvas->transform(), {100.f, 100.f}, {100.f, 100.f})->gameObject(), log);
  uitest::Record(MakeImage("Right", s.canvas->transform(), {400.f, 100.f}, {100.f, 100.f})->gameObject(), log);

  // Finger 1 drags across Left past the threshold while finger 2 taps Right.
  s.input.Drag(1, {60.f, 100.f}, {140.f, 100.f}, 3);
  s.input.Touch(2, engine::TouchPhase::Began, {400.f, 100.f}, 1);
  s.input.Touch(2, engine::TouchPhase::Ended, {400.f, 100.f}, 2);
  s.Frames(6);
  // Left spans x 50..150, so the release at 140 is still over it and the click comes between up
  // and enddrag.
  EXPECT_EQ(log, (Log{"enter:Left#1", "down:Left#1", "begindrag:Left#1", "drag:Left#1", "enter:Right#2",
                      "down:Right#2", "drag:Left#1", "up:Right#2", "click:Right#2", "exit:Right#2", "drag:Left#1",
                      "up:Left#1", "click:Left#1", "enddrag:Left#1", "exit:Left#1"}))
      << "a drag handled by the pressed object still clicks when released over it";

  // Dragging off the object exits it and releases elsewhere without a click.
  log.clear();
  // The drag ends at x 300, between Left (50..150) and Right (350..450), so nothing is entered.
  // Left keeps getting the drag and the up after its exit, because it was the object pressed.
  s.input.Drag(1, {60.f, 100.f}, {300.f, 100.f}, 2);
  s.Frames(4);
  EXPECT_EQ(log, (Log{"enter:Left#1", "down:Left#1", "exit:Left#1", "begindrag:Left#1", "drag:Left#1", "drag:Left#1",
                      "up:Left#1", "enddrag:Left#1"}));
}

TEST(EventSystemTest, PointerOverUiAnswersForGameplayInput) {
  Scene s;
  auto* image = MakeImage("Button", s.canvas->transform(), {100.f, 100.f}, {100.f, 100.f});
  s.input.Press(0, {100.f, 100.f});
  s.input.Touch(1, engine::TouchPhase::Began, {500.f, 500.f});
  s.Frames(1);
  EXPECT_TRUE(engine::Input::IsPointerOverUi(0));
  EXPECT_FALSE(engine::Input::IsPointerOverUi(1));
  EXPECT_FALSE(engine::Input::IsPointerOverUi(7)) << "no such finger";
  auto* group = image->gameObject()->AddComponent<engine::CanvasGroup>();
  // No frame runs between these changes and the questions, so the answer must follow the group's
  // present state and not that of the last frame.
  group->blocksRaycasts = false;
  EXPECT_FALSE(engine::Input::IsPointerOverUi(0));
  group->blocksRaycasts = true;
  group->interactable = false;
  EXPECT_TRUE(engine::Input::IsPointerOverUi(0)) << "blocked, though not interactable";

  s.input.MouseMove({100.f, 100.f});
  s.Frames(1);
  // Without a finger number the question is about the mouse.
  EXPECT_TRUE(engine::Input::IsPointerOverUi());
}

TEST(EventSystemTest, NonInteractableGroupBlocksButDeliversNothing) {
  Scene s;
  Log log;
  GameObject* below = MakeImage("Below", s.canvas->transform(), {100.f, 100.f}, {300.f, 300.f})->gameObject();
  uitest::Record(below, log);
  GameObject* top = MakeImage("Top", s.canvas->transform(), {100.f, 100.f}, {100.f, 100.f})->gameObject();
  uitest::Record(top, log);
  // Both objects record into the same log, so an empty log shows that Top got nothing and also
  // that the tap did not fall through to Below.
  top->AddComponent<engine::CanvasGroup>()->interactable = false;
  s.input.Tap(0, {100.f, 100.f});
  s.Frames(3);
  EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

TEST(EventSystemTest, AHandlerDestroyingItsObjectEndsThatDeliveryAndTheNextFrameRoutesBelow) {
  Scene s;
  Log log;
  GameObject* below = MakeImage("Below", s.canvas->transform(), {100.f, 100.f}, {300.f, 300.f})->gameObject();
  uitest::Record(below, log);
  GameObject* top = MakeImage("Top", s.canvas->transform(), {100.f, 100.f}, {100.f, 100.f})->gameObject();
  // Up comes before click and exit in the usual order, so destroying there cuts the sequence in
  // the middle.
  uitest::Record(top, log)->destroySelfOnUp = true;

  s.input.Press(0, {100.f, 100.f});
  s.input.Touch(0, engine::TouchPhase::Ended, {100.f, 100.f}, 1);
  s.Frames(2);
  EXPECT_EQ(log, (Log{"enter:Top#0", "down:Top#0", "up:Top#0"})) << "no click or exit after the destroy";

  log.clear();
  s.input.Tap(0, {100.f, 100.f});
  s.Frames(3);
  EXPECT_EQ(log, (Log{"enter:Below#0", "down:Below#0", "up:Below#0", "click:Below#0", "exit:Below#0"}));

  // Destroyed at once, mid-press: the release reaches nothing and nothing crashes.
  log.clear();
  uitest::Record(MakeImage("Again", s.canvas->transform(), {100.f, 100.f}, {50.f, 50.f})->gameObject(), log);
  s.input.Press(0, {100.f, 100.f});
  s.Frames(1);
  // The destroy falls between frames, while the press is still held. Below also records and now
  // lies under the pointer, yet the release must not go to it, since it was never pressed.
  engine::Object::DestroyImmediate(engine::GameObject::Find("Again"));
  s.input.Release(0, {100.f, 100.f});
  s.Frames(2);
  EXPECT_EQ(log, (Log{"enter:Again#0", "down:Again#0"}));
}

TEST(EventSystemTest, AHandlerDestroyingTheObjectUnderThePointerAtOnceEndsTheDelivery) {
  Scene s;
  Log log;
  GameObject* parent = MakeImage("Parent", s.canvas->transform(), {100.f, 100.f}, {300.f, 300.f})->gameObject();
  // The parent's lower-left corner is at (-50, -50), which puts the child at (100, 100), right
  // under the press. The child has no handlers, so its enter goes up to the parent, whose handler
  // then destroys it before the down is sent.
  GameObject* child = MakeImage("Child", parent->transform(), {150.f, 150.f}, {50.f, 50.f})->gameObject();
  uitest::Record(parent, log)->destroyNowOnEnter = child;
  s.input.Press(0, {100.f, 100.f});
  s.Frames(1);
  EXPECT_EQ(log, (Log{"enter:Parent#0"})) << "the press found nothing left to press";
  s.input.Release(0, {100.f, 100.f});
  s.Frames(1);
  EXPECT_EQ(log, (Log{"enter:Parent#0", "exit:Parent#0"})) << "no second enter, and the exit";
  // A fresh tap gets the full sequence, so the broken delivery left no state behind.
  log.clear();
  s.input.Tap(0, {100.f, 100.f});
  s.Frames(3);
  EXPECT_EQ(log, (Log{"enter:Parent#0", "down:Parent#0", "up:Parent#0", "click:Parent#0", "exit:Parent#0"}));
}

TEST(EventSystemTest, ExactlyOneEventSystemRuns) {
  Scene s;
  auto* second = uitest::MakeEventSystem("Second");
  // The system that was there first stays current when a second one appears.
  EXPECT_EQ(engine::EventSystem::current(), s.events);
  Log log;
  uitest::Record(MakeImage("Target", s.canvas->transform(), {100.f, 100.f}, {100.f, 100.f})->gameObject(), log);
  s.input.Tap(0, {100.f, 100.f});
  s.Frames(3);
  // If both systems handled input, the one tap would be counted twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "click:Target#0"), 1);

  s.events->gameObject()->SetActive(false);
  // Deactivating the current system hands over to the other at once, before any frame runs.
  EXPECT_EQ(engine::EventSystem::current(), second);
  log.clear();
  s.input.Tap(0, {100.f, 100.f});
  s.Frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "click:Target#0"), 1);
}

TEST(EventSystemTest, MouseHoversAndClicksAsPointerMinusOne) {
  Scene s;
  Log log;
  uitest::Record(MakeImage("Target", s.canvas->transform(), {100.f, 100.f}, {100.f, 100.f})->gameObject(), log);
  s.input.MouseMove({100.f, 100.f});
  s.input.MouseButton(0, true, {100.f, 100.f}, 1);
  s.input.MouseButton(0, false, {100.f, 100.f}, 2);
  // The mouse hovers without a button, so unlike a finger it does not exit on release; the exit
  // comes from this move away, three frames in.
  s.input.MouseMove({500.f, 500.f}, 3);
  s.Frames(5);
  EXPECT_EQ(log, (Log{"enter:Target", "down:Target", "up:Target", "click:Target", "exit:Target"}));
}

}  // namespace
