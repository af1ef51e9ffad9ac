/*
 * Hands made-up SDL events to the input source and checks the touches, buttons, keys and text that
 * come out. Handle takes events as they arrive, and Sample passes on one frame's worth to the
 * state, holding back what has to wait for the next frame. Window coordinates are scaled to the
 * logical screen and turned over, since SDL counts y downwards and the engine upwards. The helpers
 * build the events and the fixture runs the frames.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/input/InputState.h"
#include "engine/input/SdlInput.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"

using namespace engine;

namespace {

// The device id matters: 0 plays an ordinary mouse, while SDL_TOUCH_MOUSEID marks a mouse event
// that SDL made from a finger.
SDL_Event Button(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels, so x and y run from 0 to 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(bool down, SDL_Keycode key) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

// A 540 x 960 window over the 1080 x 1920 logical screen.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1080, 1920);
    input.SetWindowSize(540, 960);
  }
  // Opens a new frame before sampling into it, so one-frame values such as downs, ups and text do
  // not carry over. The result refers to the fixture's own state, which the next call changes.
  const InputState& Frame() {
    state.BeginFrame();
    input.Sample(state);
    return state;
  }
  Engine eng;
  SdlInput input;
  InputState state;
};

TEST_F(SdlInputTest, TheLeftButtonIsFingerZeroThroughEveryPhaseOnTheLogicalScreen) {
  input.Handle(Button(true, 270, 0));  // top centre of the window
  input.Handle(Motion(280, 10));       // moved within the same frame: the press comes first
  const Touch* t = Frame().FindTouch(0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Began);
  // The scale is 2 on both axes and y is flipped: (270, 0) becomes (540, 1920 - 0).
  EXPECT_EQ(t->position, Vector2(540, 1920));
  EXPECT_TRUE(state.mouseButtonDown(0));

  t = Frame().FindTouch(0);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  // The motion held back from the press frame arrives now: (280, 10) becomes (560, 1920 - 20).
  EXPECT_EQ(t->position, Vector2(560, 1900));

  EXPECT_EQ(Frame().FindTouch(0)->phase, TouchPhase::Stationary);
  input.Handle(Motion(290, 20));
  input.Handle(Motion(300, 30));  // motions of one frame make one move
  t = Frame().FindTouch(0);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  // The delta spans both motions: from (560, 1900) to (600, 1860), the place of the last one.
  EXPECT_EQ(t->deltaPosition, Vector2(40, -40));

  input.Handle(Button(false, 300, 30));
  t = Frame().FindTouch(0);
  EXPECT_EQ(t->phase, TouchPhase::Ended);
  EXPECT_TRUE(state.mouseButtonUp(0));
  EXPECT_EQ(Frame().FindTouch(0), nullptr);
  input.Handle(Motion(10, 10));  // hovering is no touch
  EXPECT_EQ(Frame().FindTouch(0), nullptr);
  // Hovering still moves the mouse position, though it makes no touch.
  EXPECT_EQ(state.mousePosition(), Vector2(20, 1900));
}

TEST_F(SdlInputTest, AClickInsideOneFrameStillBeginsAndEndsOnSuccessiveFrames) {
  input.Handle(Button(true, 100, 100));
  input.Handle(Button(false, 100, 100));
  // Both events are already queued, but one frame can show only one phase of a finger, so the
  // release waits for the second call.
  EXPECT_EQ(Frame().FindTouch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(Frame().FindTouch(0)->phase, TouchPhase::Ended);
  EXPECT_TRUE(state.mouseButtonUp(0));
}

TEST_F(SdlInputTest, RealFingersCountFromOneAndTheirMouseEchoIsIgnored) {
  input.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  input.Handle(Button(true, 270, 480, SDL_TOUCH_MOUSEID));
  input.Handle(Finger(SDL_FINGERDOWN, 78, 0.f, 1.f));
  Frame();
  // Two and not three: the echoed button press would have added finger 0, which belongs to the
  // real mouse.
  ASSERT_EQ(state.touches().size(), 2u);
  EXPECT_EQ(state.FindTouch(1)->position, Vector2(540, 960));
  // The bottom left corner of the window, (0, 1) for SDL, is the logical origin.
  EXPECT_EQ(state.FindTouch(2)->position, Vector2(0, 0));
  EXPECT_EQ(state.FindTouch(0), nullptr);
  input.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  input.Handle(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));  // takes the free id next frame
  EXPECT_EQ(Frame().FindTouch(1)->phase, TouchPhase::Ended);
  // Id 1 is still taken by the lifted finger in its Ended frame, so the new finger begins one
  // frame later. SDL's own ids, 77 to 79, do not show.
  EXPECT_EQ(Frame().FindTouch(1)->phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, KeysMapToKeyCodesAndARepeatIsNoNewPress) {
  input.Handle(Key(true, SDLK_a));
  input.Handle(Key(false, SDLK_a));
  EXPECT_TRUE(Frame().keyDown(KeyCode::A));
  // As with a click, a key pressed and released within one frame is spread over two.
  EXPECT_TRUE(Frame().keyUp(KeyCode::A));
  SDL_Event repeat = Key(true, SDLK_UP);
  repeat.key.repeat = 1;
  input.Handle(repeat);
  EXPECT_FALSE(Frame().anyKeyDown());
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_ESCAPE), KeyCode::Escape);
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_F3), KeyCode::F3);
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_LSHIFT), KeyCode::LeftShift);
  // A key without a counterpart maps to None.
  EXPECT_EQ(SdlInput::KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);
}

TEST_F(SdlInputTest, AWindowWithNoAreaMapsEverythingToTheOrigin) {
  input.SetWindowSize(0, 0);
  input.Handle(Button(true, 10, 10));
  // A size of zero gives no scale to work with; the touch still begins, at the origin.
  EXPECT_EQ(Frame().FindTouch(0)->position, Vector2(0, 0));
}

}  // namespace

namespace {

TEST_F(SdlInputTest, TypedTextLastsOneFrame) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof(e.text.text), "%s", "a\xC3\xA9");
  input.Handle(e);
  std::snprintf(e.text.text, sizeof(e.text.text), "%s", "b");
  input.Handle(e);
  // Both events fall in one frame and are joined in order. The literal is split because "b" is a
  // hex digit and would otherwise be read as part of the \xA9 escape.
  EXPECT_EQ(Frame().inputString(), "a\xC3\xA9" "b");
  EXPECT_EQ(Frame().inputString(), "");
}

}  // namespace
