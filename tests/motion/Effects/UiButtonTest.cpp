/*
 * Covers the button's click feedback and several small components that act on a pointer press, an
 * animation event or their start. Clicks and presses are sent directly to the objects, while the
 * start and speed checks need engine frames. The haptics service in use records its calls, so
 * feedback can be counted.
 */
#include "motion/Effects/UiButton.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/haptics/RecordingHaptics.h"
#include "engine/ui/Image.h"
#include "motion/Effects/AnimationEventRelay.h"
#include "motion/Effects/AnimatorRandomStartTime.h"
#include "motion/Effects/DisableOnStart.h"
#include "motion/Effects/InputDownOverGraphic.h"

namespace {

TEST(UiButtonTest, ClickFeedbackInOrderAndInteractable) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Play");
  auto* button = go->AddComponent<engine::Button>();
  auto* ui = go->AddComponent<QxTools::UiButton>();
  int clicked = 0;
  ui->OnClicked.Subscribe([&] { ++clicked; });
  button->Click();
  EXPECT_EQ(clicked, 1);  // nothing optional set

  auto* ps = go->AddComponent<engine::ParticleSystem>();
  // Stopped first, so emission seen after the click must have been started by it.
  ps->Stop(true);
  ui->_particleSystem = ps;
  ui->_hapticClip = engine::Asset::Create<engine::HapticClip>("Click");
  button->Click();
  EXPECT_EQ(clicked, 2);
  EXPECT_TRUE(ps->isEmitting());
  auto& rec = static_cast<engine::RecordingHaptics&>(engine::Haptics::Current()).records();
  // Only the second click had a clip to play; the first one left no record.
  ASSERT_EQ(rec.size(), 1u);
  EXPECT_EQ(rec[0].clip, "Click");

  ui->SetInteractable(false);
  EXPECT_FALSE(ui->IsInteractable());
  // The setting is passed on to the engine's button, which is what blocks the next click.
  EXPECT_FALSE(button->interactable());
  button->Click();
  EXPECT_EQ(clicked, 2);
}

TEST(UiButtonTest, SmallComponents) {
  engine::Engine eng;
  auto* panel = engine::GameObject::Create("Start");
  panel->AddComponent<engine::Image>();
  auto* down = panel->AddComponent<QxTools::InputDownOverGraphic>();
  int downs = 0;
  down->Down.Subscribe([&] { ++downs; });
  engine::ExecuteEvents::PointerDown(*panel, {});
  EXPECT_EQ(downs, 1);

  auto* relay = panel->AddComponent<QxTools::AnimationEventRelay>();
  int a = 0, b = 0;
  relay->_event.Subscribe([&] { ++a; });
  relay->_event2.Subscribe([&] { ++b; });
  // Called by name, the way an animation event reaches it; only the second event may fire.
  relay->GetType().FindMethod("LaunchEvent2")->invoke(relay, {});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);

  auto* hidden = engine::GameObject::Create("Hint");
  hidden->AddComponent<QxTools::DisableOnStart>();
  // Adding the component does not hide the object yet; that waits for the start in the first
  // frame.
  EXPECT_TRUE(hidden->activeSelf());
  eng.Step(0.02);
  EXPECT_FALSE(hidden->activeSelf());
}

TEST(UiButtonTest, AnimatorRampsToFullSpeedAtDifferentTimes) {
  engine::Engine eng;
  // A fixed seed makes the two random start times the same on every run, so the final inequality
  // cannot fail by chance.
  engine::Random::InitState(11);
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 2; ++i) {
    auto* go = engine::GameObject::Create("Robot");
    animators.push_back(go->AddComponent<engine::Animator>());
    go->AddComponent<QxTools::AnimatorRandomStartTime>();
    EXPECT_EQ(animators.back()->speed(), 0.f);
  }
  // -1 marks an animator that has not reached full speed; afterwards the first frame that shows it
  // is kept.
  int fullAt[2] = {-1, -1};
  // 120 frames of 0.02 s give both animators 2.4 s to get there.
  for (int f = 0; f < 120; ++f) {
    eng.Step(0.02);
    for (int i = 0; i < 2; ++i)
      if (fullAt[i] < 0 && animators[static_cast<std::size_t>(i)]->speed() == 1.f) fullAt[i] = f;
  }
  EXPECT_GE(fullAt[0], 0);
  EXPECT_GE(fullAt[1], 0);
  EXPECT_NE(fullAt[0], fullAt[1]);
}

}  // namespace
