/*
 * Plays pop-ups and collect effects on an overlay and steps time by hand to check position, alpha,
 * pooling and the count that keeps the UI camera on. A pop-up is counted when it starts and
 * uncounted when it ends, whether it runs out, its routine host is destroyed or the overlay goes
 * away. FeedbackWorld supplies the overlay and the added and removed counters that the tests read
 * between steps.
 */
#include <gtest/gtest.h>

#include "FeedbackWorld.h"
#include "engine/runtime/Time.h"

namespace {

using namespace feedbacktest;

// Stops scaled time for the length of a scope. The destructor also runs when a failed ASSERT
// leaves the test early, so the scale goes back to 1 on that path too.
struct TimeScaleZero {
  TimeScaleZero() { engine::Time::SetTimeScale(0.f); }
  ~TimeScaleZero() { engine::Time::SetTimeScale(1.f); }
};

// In overlay units, so it can be compared with GetPositionFromViewport and with fractions of the
// overlay's size.
engine::Vector2 At(engine::Text* text) {
  return static_cast<engine::RectTransform*>(text->transform())->anchoredPosition();
}
float Alpha(engine::Text* text) { return text->GetComponent<engine::CanvasGroup>()->alpha; }

TEST(UiFeedbackTest, PopUpRisesFadesAtItsEndAndGoesBackToThePoolWhileTheGameIsPaused) {
  FeedbackWorld w;
  // Declared after the world, so it is destroyed first and the scale is back at 1 before the world
  // is torn down.
  TimeScaleZero paused;
  // The end callback reads this through a reference. It is filled in only after PlayFromViewport
  // returns, which is early enough because the callback comes in a later step.
  engine::GameObject* object = nullptr;
  bool outAtCallerEnd = false;
  engine::Text* text = w.overlay->Text.PlayFromViewport({0.5f, 0.25f}, -5, nullptr, [&] {
    outAtCallerEnd = object->activeSelf();
  });
  ASSERT_NE(text, nullptr);
  object = text->gameObject();
  EXPECT_EQ(text->text(), "-5");
  const engine::Vector2 from = w.overlay->GetPositionFromViewport({0.5f, 0.25f});
  EXPECT_EQ(At(text), from);
  EXPECT_EQ(w.added, 1);

  // The rise is even: 100 units in one second, so 50 after half of it.
  w.Step(0.5f);
  EXPECT_NEAR(At(text).y, from.y + 50.f, 1e-3f);
  EXPECT_FLOAT_EQ(Alpha(text), 1.f);
  w.Step(0.25f);
  EXPECT_FLOAT_EQ(Alpha(text), 1.f);  // the fade starts at 0.75 s
  // Now at 0.875 s, halfway through the fade from 0.75 s to 1 s: 1 - 0.125 / 0.25 = 0.5.
  w.Step(0.125f);
  EXPECT_NEAR(Alpha(text), 0.5f, 1e-4f);
  w.Step(0.125f);
  EXPECT_NEAR(At(text).y, from.y + 100.f, 1e-3f);
  EXPECT_FLOAT_EQ(Alpha(text), 0.f);
  EXPECT_TRUE(outAtCallerEnd);  // the caller hears of the end before the pool takes it back
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(w.removed, 1);

  // A fade longer than the pop-up starts at once and is cut at the end.
  w.popUpData->FadeOutDuration = 2.f;
  text = w.overlay->Text.PlayFromViewport({0.5f, 0.25f}, "+12000");
  EXPECT_EQ(text->gameObject(), object);  // recycled
  EXPECT_EQ(text->text(), "+12000");
  w.Step(0.5f);
  // Half a second into a two-second fade: 1 - 0.5 / 2 = 0.75.
  EXPECT_NEAR(Alpha(text), 0.75f, 1e-4f);
  w.Step(0.5f);
  // The two-second fade alone would leave 0.5 here; the end of the pop-up at 1 s brings it to
  // zero.
  EXPECT_FLOAT_EQ(Alpha(text), 0.f);
  EXPECT_EQ(w.added, 2);
  EXPECT_EQ(w.removed, 2);
}

TEST(UiFeedbackTest, FollowPopUpRidesOnItsMovingObject) {
  FeedbackWorld w;
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<engine::Camera>();
  cam->transform()->SetPosition({0.f, 0.f, -10.f});
  engine::Transform* robot = engine::GameObject::Create("Robot")->transform();
  engine::Text* text = w.overlay->Text.PlayFromTransform(*robot, "+5");
  ASSERT_NE(text, nullptr);
  w.Step(0.5f);
  robot->SetPosition({2.f, 0.f, 0.f});
  // Zero seconds are asked for, so the pop-up takes the robot's new place without a further
  // stretch of its rise.
  w.Step(0.f);
  // The viewport point is a fraction of the view, so multiplying it by the overlay's size gives
  // the units of the anchored position.
  const engine::Vector3 v = camera->WorldToViewportPoint(robot->position());
  const engine::Vector2 size = w.overlay->Size();
  EXPECT_NEAR(At(text).x, v.x * size.x, 1e-2f);
  EXPECT_GT(At(text).y, v.y * size.y + 50.f);  // still rising above it
  w.Step(0.5f);
  EXPECT_EQ(w.removed, 1);
}

TEST(UiFeedbackTest, CameraCountsEveryObjectOnceAndUncountsEveryEnd) {
  FeedbackWorld w(/*withManager=*/true);
  ASSERT_NE(w.overlay, nullptr);
  EXPECT_EQ(w.overlay->gameObject()->name(), "UiFeedback");
  // Read afresh at each call, so the same lambda serves before and after a step.
  auto live = [&] { return w.manager->ScreenSpaceMenusShowing(); };
  EXPECT_FALSE(w.UiCameraOn());

  engine::Text* a = w.overlay->Text.PlayFromViewport({0.2f, 0.2f}, 1);
  engine::Text* b = w.overlay->Text.PlayFromViewport({0.4f, 0.2f}, 2);
  EXPECT_EQ(live(), 2);
  EXPECT_TRUE(w.UiCameraOn());
  w.overlay->AddObject(*a->gameObject());  // already counted
  EXPECT_EQ(live(), 2);
  // An object the pool does not recognise is still uncounted when it ends.
  b->gameObject()->SetName("Stranger");
  w.Step(1.f + FeedbackWorld::kDt);
  EXPECT_EQ(live(), 0);
  EXPECT_FALSE(w.UiCameraOn());
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(w.overlay->MovingObjects(), 0u);

  // The routines' host dies mid-play: what it was playing is uncounted and pooled.
  engine::Text* c = w.overlay->Text.PlayFromViewport({0.2f, 0.2f}, 3);
  w.overlay->Collect.Play(4, *w.overlay->Rect(), *w.overlay->_pointPlaceholder);
  w.Step(0.25f);
  // A lower bound, since the collect effect may have more than one icon out by now: the text and
  // at least one icon make 2.
  EXPECT_GE(live(), 2);
  engine::Object::Destroy(AnimationService::Existing()->gameObject());
  // The host's destruction and the clean-up after it need frames to run, so the count is read only
  // after two empty steps.
  w.Step(0.f);
  w.Step(0.f);
  EXPECT_EQ(live(), 0);
  EXPECT_FALSE(w.UiCameraOn());
  EXPECT_FALSE(c->gameObject()->activeSelf());

  // A new host plays on; the overlay going away uncounts what is still out.
  w.overlay->Text.PlayFromViewport({0.2f, 0.2f}, 5);
  w.Step(0.25f);
  EXPECT_EQ(live(), 1);
  engine::Object::Destroy(w.overlay->gameObject());
  w.Step(0.f);
  EXPECT_FALSE(UiFeedback::Exists());
  EXPECT_EQ(live(), 0);
  EXPECT_FALSE(w.UiCameraOn());
}

TEST(UiFeedbackTest, NewestOverlayWins) {
  FeedbackWorld w;
  // The reference turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<UiFeedback> first(w.overlay);
  UiFeedback* second = engine::Instantiate(*w.overlayTemplate)->GetComponent<UiFeedback>();
  // The new overlay is the instance as soon as it is instantiated; the old one is gone only after
  // the next step.
  EXPECT_EQ(UiFeedback::Instance(), second);
  w.Step(0.f);
  EXPECT_FALSE(first);
}

}  // namespace
