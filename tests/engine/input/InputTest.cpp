/*
 * Feeds scripted touches, mouse buttons, keys and text through the engine and checks what the
 * static Input queries return in each frame. Calls on ScriptedInput only queue; an engine step
 * then makes one frame of the queue current. Phases, deltas and the down and up flags therefore
 * belong to a single step, and the tests read them before taking the next.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Records what Update sees, frame by frame.
class TouchRecorder : public Behaviour {
  GM_OBJECT(TouchRecorder, Behaviour)
 public:
  std::vector<std::vector<Touch>> frames;
  // Storing the list by value keeps each frame's touches after the input state has moved on.
  void Update() override { frames.push_back(Input::touches()); }
};
GM_REGISTER(TouchRecorder, "Tests.TouchRecorder") {}

TEST(InputTest, DragIsDeliveredFrameByFrameWithPhasesAndDeltas) {
  Engine eng;
  auto* rec = GameObject::Create("Recorder")->AddComponent<TouchRecorder>();
  // Three moves split the (60, 120) path into parts of (20, 40). With one frame for the press and
  // one for the release the drag fills five frames, and the sixth is there to show that the finger
  // is gone.
  ScriptedInput::Get().Drag(3, {100, 200}, {160, 320}, 3);
  eng.StepFrames(6);
  struct Expected {
    std::size_t count;
    TouchPhase phase;
    Vector2 position, delta;
  };
  const Expected expected[] = {
      {1, TouchPhase::Began, {100, 200}, {0, 0}},  {1, TouchPhase::Moved, {120, 240}, {20, 40}},
      {1, TouchPhase::Moved, {140, 280}, {20, 40}}, {1, TouchPhase::Moved, {160, 320}, {20, 40}},
      {1, TouchPhase::Ended, {160, 320}, {0, 0}},  {0, TouchPhase::Began, {}, {}},
  };
  ASSERT_EQ(rec->frames.size(), 6u);
  for (std::size_t f = 0; f < 6; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(rec->frames[f].size(), expected[f].count);
    // The row without a touch has only its count compared; its phase is a filler.
    if (!expected[f].count) continue;
    const Touch& t = rec->frames[f][0];
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, expected[f].phase);
    EXPECT_EQ(t.position, expected[f].position);
    EXPECT_EQ(t.deltaPosition, expected[f].delta);
  }
}

TEST(InputTest, HeldFingersAreStationaryAndTwoFingersKeepTheirOwnState) {
  Engine eng;
  ScriptedInput& in = ScriptedInput::Get();
  in.Press(0, {10, 10});
  in.Press(1, {500, 500});
  eng.Step(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 2);
  // Nothing is queued for this frame, yet both fingers stay down: a finger lasts until it is
  // released or cancelled.
  eng.Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  in.MoveTo(1, {520, 490});
  in.Cancel(0, {10, 10});
  eng.Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(20, -10));
  eng.Step(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  // GetTouch takes an index, not a finger id. The cancelled finger was still listed in its last
  // frame; now it has left and finger 1 moves from index 1 to index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  // The default touch has the id of a real finger, so a caller has to go by touchCount to tell
  // them apart.
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST(InputTest, FingerFirstSeenMovingAppearsWithoutDelta) {
  Engine eng;
  ScriptedInput::Get().MoveTo(2, {30, 40});
  eng.Step(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // There is no earlier position to subtract, so the delta is zero and not (30, 40).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST(InputTest, MouseButtonsAndKeysAreDownAndUpForOneFrame) {
  Engine eng;
  ScriptedInput& in = ScriptedInput::Get();
  in.MouseButton(0, true, {300, 400});
  in.KeyPress(KeyCode::Space);
  // The last argument delays the release by two frames, so the button is held in frames 1 and 2
  // and goes up in frame 3. The key press, given no release, ends by itself one frame after it
  // began.
  in.MouseButton(0, false, {310, 420}, 2);
  struct Frame {
    bool held, down, up, key, keyDown, keyUp;
  };
  const Frame frames[] = {{true, true, false, true, true, false},
                          {true, false, false, false, false, true},
                          {false, false, true, false, false, false},
                          {false, false, false, false, false, false}};
  for (const Frame& f : frames) {
    eng.Step(1.0 / 60);
    // Held is already false in the frame that reports the release, while it is true in the one
    // that reports the press.
    EXPECT_EQ(Input::GetMouseButton(0), f.held);
    EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
    EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
    EXPECT_EQ(Input::GetKey(KeyCode::Space), f.key);
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), f.keyDown);
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), f.keyUp);
    EXPECT_FALSE(Input::GetMouseButton(1));
  }
  // The position outlives the buttons: it is still that of the release one frame later.
  EXPECT_EQ(Input::mousePosition(), Vector3(310, 420, 0));
  EXPECT_EQ(Input::touchCount(), 0);  // the scripted mouse is not a finger
}

TEST(InputTest, TypedTextArrivesOnItsFrameOnly) {
  Engine eng;
  ScriptedInput::Get().Type("12", 1);
  eng.Step(1.0 / 60.0);
  // The delay of 1 skips one frame, so the text is due in the second step.
  EXPECT_EQ(Input::inputString(), "");
  eng.Step(1.0 / 60.0);
  EXPECT_EQ(Input::inputString(), "12");
  eng.Step(1.0 / 60.0);
  EXPECT_EQ(Input::inputString(), "");
}

TEST(InputTest, PointerOverUiAsksTheHookAndCursorLockIsKept) {
  Engine eng;
  // With no hook set the answer is false.
  EXPECT_FALSE(Input::IsPointerOverUi(0));
  std::vector<int> asked;
  Input::SetPointerOverUiHook([&](int id) {
    asked.push_back(id);
    return id == 1;
  });
  EXPECT_FALSE(Input::IsPointerOverUi(0));
  EXPECT_TRUE(Input::IsPointerOverUi(1));
  EXPECT_FALSE(Input::IsPointerOverUi());
  // The call without an argument passes -1 to the hook, and each query asks it afresh.
  EXPECT_EQ(asked, (std::vector<int>{0, 1, -1}));
  Input::SetCursorLockState(CursorLockMode::Locked);
  EXPECT_EQ(Input::cursorLockState(), CursorLockMode::Locked);
}

}  // namespace
