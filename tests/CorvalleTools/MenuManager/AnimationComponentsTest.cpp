/*
 * Drives the components that start UI animations and checks their effect through AnimationService,
 * which holds the running animation of each target. Time advances by hand in frames of 0.125 s, so
 * delays and durations convert to exact frame counts. Components that act when enabled are added
 * to an inactive object, configured, and only then activated.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "CorvalleTools/MenuManager/UiAnimation/AutoRotator.h"
#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"

namespace animtest {
namespace {

using CorvalleTools::Menus::AnimationDispatcher;
using CorvalleTools::Menus::AnimationPlayer;

TEST(AnimationComponentsTest, PlayerPlaysOnEnableStopsOnDisableAndRestartsFresh) {
  AnimationWorld w;
  // Deactivated first, because the player starts on enable and would otherwise start before it has
  // a setting.
  w.rt->gameObject()->SetActive(false);
  auto* player = w.rt->gameObject()->AddComponent<AnimationPlayer>();
  player->AnimationToPlay = w.Settings(PlayBack::Loop, 1.f, 0.5f);
  player->OverrideDelay = true;
  player->Delay = 0.f;  // 0 or less: the setting's own delay
  int ends = 0;
  engine::EventToken token = player->AddEndCallBack([&] { ++ends; });

  w.rt->gameObject()->SetActive(true);
  EXPECT_TRUE(AnimationService::IsAnimated(w.rt));
  // The setting's 0.5 s delay is 4 frames; the remaining 2 frames are 0.25 s of a 1 s pass, hence
  // a ratio of 0.25.
  w.Frames(6);  // 4 frames of delay, then 2 of the pass
  EXPECT_FLOAT_EQ(w.Ratio(), 0.25f);

  // Disabled: the end pose, and nothing runs.
  w.rt->gameObject()->SetActive(false);
  // Disabling jumps from ratio 0.25 to the end pose but does not count as an end, so the callback
  // count stays 0.
  EXPECT_FLOAT_EQ(w.Ratio(), 1.f);
  EXPECT_FALSE(AnimationService::IsAnimated(w.rt));
  w.Frames(20);
  EXPECT_FLOAT_EQ(w.Ratio(), 1.f);
  EXPECT_EQ(ends, 0);

  // Enabled again: a new loop from a fresh snapshot, its end callback after the first pass.
  w.rt->SetLocalScale({1.f, 3.f, 1.f});
  // The changed scale must be set before this, since the snapshot is taken when the animation
  // starts; 3 shows that the old snapshot was not reused.
  w.rt->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(AnimationService::Registered(w.rt)->InitialState().LocalScale().y, 3.f);
  // 4 frames of delay and 8 of the 1 s pass, just enough for one end.
  w.Frames(12);
  EXPECT_EQ(ends, 1);
  player->RemoveEndCallBack(token);
  // Removing also resets the caller's token to 0.
  EXPECT_EQ(token, 0u);
  player->Play();
  w.Frames(12);
  EXPECT_EQ(ends, 1);  // removed by its token
}

TEST(AnimationComponentsTest, DispatcherMembersOnOneTargetReplaceEachOther) {
  AnimationWorld w;
  AnimationSettings* first = w.Settings(PlayBack::Loop);
  AnimationSettings* second = w.Settings(PlayBack::PlayOnce, 0.5f);
  engine::RectTransform* other = AnimationWorld::Rect("Other", w.rt->parent());
  int secondEnds = 0;
  auto* dispatcher = engine::GameObject::Create("Dispatcher")->AddComponent<AnimationDispatcher>();
  // Members are played in order, so the second replaces the first on the same target, while the
  // one on `other` is untouched. The member without a target is skipped.
  dispatcher->Play({{w.rt, first, false, 0.f}, {w.rt, second, true, 0.25f, [&] { ++secondEnds; }}, {other, first, false, 0.f},
                    {nullptr, first, false, 0.f}});
  EXPECT_EQ(AnimationService::Registered(w.rt)->Settings(), second);
  EXPECT_EQ(AnimationService::Registered(other)->Settings(), first);
  w.Frames(6);  // 2 frames of the member's own delay, then the half-second pass
  EXPECT_EQ(secondEnds, 1);
  // The loop on `other` would never end by itself, so its absence shows that Stop reaches the
  // dispatcher's members.
  dispatcher->Stop();
  EXPECT_FALSE(AnimationService::IsAnimated(other));
}

TEST(AnimationComponentsTest, MenuButtonPlaysItsEnableAnimationThenLoopsTheActiveOne) {
  AnimationWorld w;
  w.rt->gameObject()->SetActive(false);
  w.rt->gameObject()->AddComponent<engine::Button>();
  auto* button = w.rt->gameObject()->AddComponent<CorvalleTools::Menus::MenuButton>();
  AnimationSettings* enable = w.Settings(PlayBack::PlayOnce, 0.5f);
  AnimationSettings* active = w.Settings(PlayBack::Loop, 1.f);
  button->_enableAnimation = enable;
  button->_activeAnimation = active;
  w.rt->gameObject()->SetActive(true);
  EXPECT_EQ(AnimationService::Registered(w.rt)->Settings(), enable);
  // Half a second is 4 frames, after which the button switches from the one-shot to the loop
  // without a frame in between.
  w.Frames(4);
  EXPECT_EQ(AnimationService::Registered(w.rt)->Settings(), active);

  // Only an active animation: at once.
  w.rt->gameObject()->SetActive(false);
  button->_enableAnimation = nullptr;
  w.rt->gameObject()->SetActive(true);
  EXPECT_EQ(AnimationService::Registered(w.rt)->Settings(), active);
}

// Two rotators run while the time scale is 0: only the one on unscaled time may turn.
TEST(AnimationComponentsTest, AutoRotatorTurnsOnItsClock) {
  AnimationWorld w;
  engine::Time::SetTimeScale(0.f);
  // Needed before the rotators exist, because they turn on enable with the current frame's time,
  // which must already be 0 on the scaled clock.
  w.Frames(1);  // a paused frame: scaled frame time 0
  using CorvalleTools::Menus::AutoRotator;
  auto make = [](const char* name, AutoRotator::Modes mode, bool invert) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* r = go->AddComponent<AutoRotator>();
    r->_mode = mode;
    r->_invert = invert;
    go->SetActive(true);  // starts turning when enabled
    return r;
  };
  AutoRotator* scaled = make("Scaled", AutoRotator::Modes::Time, false);
  AutoRotator* real = make("Real", AutoRotator::Modes::UnscaledTime, true);
  w.Frames(3);  // a turn at the start, then one a frame: 4 x 0.125 s at -60 degrees a second
  EXPECT_NEAR(engine::Quat::Angle(scaled->transform()->localRotation(), engine::Quat::Identity()), 0.f, 1e-3f);
  // 4 turns of 0.125 s at 60 degrees a second make 30 degrees, negative because of `_invert`, and
  // Euler angles are read back as 330.
  EXPECT_NEAR(real->transform()->localEulerAngles().z, 360.f - 30.f, 1e-2f);
  real->IsRotating = false;
  w.Frames(2);
  EXPECT_NEAR(real->transform()->localEulerAngles().z, 360.f - 30.f, 1e-2f);
}

}  // namespace
}  // namespace animtest
