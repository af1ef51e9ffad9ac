#include <gtest/gtest.h>

#include <memory>

#include "AnimationWorld.h"
#include "CorvalleTools/MenuManager/MenuManager.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace animtest {

GM_REGISTER(ProbeModule, "Tests.UiAnimation.ProbeModule") {}

namespace {

struct PassCase {
  const char* name;
  PlayBack type;
  bool delayBeforeFirstIteration;
  float playDelay;  // 0: the setting's own 0.5 s
  // The probe's ratio after n frames of 0.125 s; -1: the element was never posed.
  std::vector<std::pair<int, float>> samples;
};

// One-second passes with a 0.5 s real-time delay before each, with the game paused: a
// pass starts 4 frames after its play and ends 8 frames later.
TEST(AnimationSettingsTest, PassesOnceLoopAndPingPongWithDelaysOnUnscaledTime) {
  const PassCase cases[] = {
      {"once", PlayBack::PlayOnce, false, 0.f, {{0, 0.f}, {3, 0.f}, {4, 0.f}, {6, 0.25f}, {12, 1.f}, {20, 1.f}}},
      {"once keeping the old pose during the delay", PlayBack::PlayOnce, true, 0.f, {{0, -1.f}, {3, -1.f}, {6, 0.25f}, {12, 1.f}}},
      {"once with a longer delay of its own", PlayBack::PlayOnce, false, 1.f, {{0, 0.f}, {7, 0.f}, {10, 0.25f}, {16, 1.f}}},
      // The end pose and the next pass's first pose share the frame; the delay comes again.
      {"loop", PlayBack::Loop, false, 0.f, {{6, 0.25f}, {11, 0.875f}, {12, 0.f}, {15, 0.f}, {18, 0.25f}, {24, 0.f}, {30, 0.25f}}},
      // Reversed first, then forward, then reversed.
      {"ping-pong", PlayBack::PingPong, false, 0.f, {{0, 1.f}, {6, 0.75f}, {12, 0.f}, {18, 0.25f}, {24, 1.f}, {30, 0.75f}}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationWorld w;
    engine::Time::SetTimeScale(0.f);
    w.rt->SetLocalScale({0.f, 1.f, 1.f});  // ratio -1: untouched
    AnimationSettings* s = w.Settings(c.type, 1.f, 0.5f, c.delayBeforeFirstIteration);
    int ends = 0;
    bool animatedAtEnd = true;
    AnimationService::Play(w.rt, s, c.playDelay, [&] {
      ++ends;
      animatedAtEnd = AnimationService::IsAnimated(w.rt);
    });
    int frame = 0;
    for (auto [at, ratio] : c.samples) {
      w.Frames(at - frame);
      frame = at;
      EXPECT_FLOAT_EQ(w.Ratio(), ratio) << "after frame " << at;
    }
    // Once after the first pass, never again.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(animatedAtEnd, c.type != PlayBack::PlayOnce);
    EXPECT_EQ(AnimationService::IsAnimated(w.rt), c.type != PlayBack::PlayOnce);
  }
}

TEST(AnimationSettingsTest, ZeroLengthRepeatsWaitAFrameInsteadOfRecursing) {
  for (PlayBack type : {PlayBack::Loop, PlayBack::PingPong}) {
    AnimationWorld w;
    int ends = 0;
    AnimationService::Play(w.rt, w.Settings(type, 0.f), [&] { ++ends; });
    EXPECT_EQ(w.probe->updates, 1);  // the end pose at once, with the callback
    EXPECT_EQ(ends, 1);
    w.Frames(3);
    EXPECT_EQ(w.probe->updates, 4);  // one pass a frame
    EXPECT_EQ(ends, 1);
    AnimationService::Stop(w.rt);
    w.Frames(2);
    EXPECT_EQ(w.probe->updates, 5);  // Stop's end pose, then nothing
  }
}

TEST(AnimationServiceTest, ReplacingAndStoppingKeepOneEntryPerElement) {
  AnimationWorld w;
  AnimationSettings* loop = w.Settings(PlayBack::Loop);
  AnimationSettings* once = w.Settings(PlayBack::PlayOnce);
  auto old = AnimationService::Play(w.rt, loop);
  int oldStops = 0;
  old->Stopped.Subscribe([&] { ++oldStops; });
  w.Frames(4);
  EXPECT_FLOAT_EQ(w.Ratio(), 0.5f);

  // A new play settles the old animation on its end pose, then snapshots that pose.
  auto fresh = AnimationService::Play(w.rt, once);
  EXPECT_EQ(oldStops, 1);
  EXPECT_FALSE(old->IsPlaying());
  EXPECT_FLOAT_EQ(fresh->InitialState().LocalScale().x, 2.f);
  EXPECT_EQ(AnimationService::Registered(w.rt), fresh);

  // Stopping the old, replaced instance again leaves the newer entry alone.
  old->Stop();
  EXPECT_EQ(AnimationService::Registered(w.rt), fresh);
  EXPECT_TRUE(fresh->IsPlaying());
  EXPECT_EQ(AnimationService::InstancesPlayingSetting(once).size(), 1u);
  EXPECT_TRUE(AnimationService::InstancesPlayingSetting(loop).empty());

  // Stop leaves the end pose and unregisters.
  w.Frames(2);
  AnimationService::Stop(w.rt);
  EXPECT_FLOAT_EQ(w.Ratio(), 1.f);
  EXPECT_FALSE(AnimationService::IsAnimated(w.rt));

  // An element destroyed while it plays is dropped from the registry, without Stopped.
  engine::RectTransform* doomed = AnimationWorld::Rect("Doomed", w.rt->parent());
  auto orphan = AnimationService::Play(doomed, loop);
  int orphanStops = 0;
  orphan->Stopped.Subscribe([&] { ++orphanStops; });
  engine::Object::Destroy(doomed->gameObject());
  w.Frames(2);
  EXPECT_TRUE(AnimationService::InstancesPlayingSetting(loop).empty());
  EXPECT_EQ(AnimationService::RegisteredCount(), 0u);
  EXPECT_EQ(orphanStops, 0);
  EXPECT_FALSE(orphan->IsPlaying());
}

// Settings freed while a pass waits out its delay: the pass ends when it resumes, without
// reading them, posing or calling back.
TEST(AnimationSettingsTest, SettingsFreedDuringTheDelayEndThePassUntouched) {
  const std::pair<PlayBack, float> cases[] = {{PlayBack::PlayOnce, 0.5f}, {PlayBack::Loop, 0.5f},
                                              {PlayBack::PingPong, 0.5f}, {PlayBack::PlayOnce, 1e30f},
                                              {PlayBack::Loop, 1e30f},   {PlayBack::PingPong, 1e30f}};
  for (const auto& [type, delay] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " after " << delay << " s");
    AnimationWorld w;
    AnimationSettings* s = w.Settings(type, 1.f, delay);
    int ends = 0;
    auto instance = AnimationService::Play(w.rt, s, [&] { ++ends; });
    w.Frames(2);
    const int updates = w.probe->updates;
    engine::Object::DestroyImmediate(s);
    w.Frames(12);
    EXPECT_EQ(w.probe->updates, updates);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(instance->IsPlaying());
    AnimationService::StopAllAnimations();
    EXPECT_EQ(instance.use_count(), 1) << "nothing else holds the ended instance";
  }
}

// A loop whose element goes, during its delay or its pass: its routine ends with the element,
// and stopping every animation in the same frame ends it too.
TEST(AnimationServiceTest, LoopsOfDestroyedElementsEndWithThem) {
  struct Case {
    const char* name;
    float delay;
    bool immediate;  // destroyed at once, then every animation stopped in that frame
  } cases[] = {
      {"during a long delay", 100.f, false},
      {"during a pass", 0.f, false},
      {"during a long delay, then stop all", 100.f, true},
      {"during a pass, then stop all", 0.f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationWorld w;
    engine::RectTransform* doomed = AnimationWorld::Rect("Doomed", w.rt->parent());
    auto instance = AnimationService::Play(doomed, w.Settings(PlayBack::Loop, 1.f, c.delay));
    w.Frames(2);
    ASSERT_TRUE(instance->IsPlaying());
    if (c.immediate) {
      engine::Object::DestroyImmediate(doomed->gameObject());
      AnimationService::StopAllAnimations();
    } else {
      engine::Object::Destroy(doomed->gameObject());
      w.Frames(2);
    }
    EXPECT_FALSE(instance->IsPlaying());
    AnimationService::StopAllAnimations();
    EXPECT_EQ(AnimationService::RegisteredCount(), 0u);
    EXPECT_EQ(instance.use_count(), 1) << "no routine holds the instance";
  }
}

TEST(AnimationServiceTest, HostUnderTheMenuRegistryAndRegistryEmptiedAtTeardown) {
  {
    AnimationWorld w;
    engine::GameObject* managerObject = engine::GameObject::Create("MenuManager");
    managerObject->AddComponent<CorvalleTools::Menus::MenuManager>();
    w.Frames(1);
    AnimationService::Play(w.rt, w.Settings(PlayBack::Loop));
    AnimationService* host = AnimationService::Existing();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), "[Animation Service]");
    EXPECT_EQ(host->transform()->parent(), managerObject->transform());
    EXPECT_EQ(AnimationService::RegisteredCount(), 1u);
  }
  EXPECT_EQ(AnimationService::RegisteredCount(), 0u);
  EXPECT_EQ(AnimationService::Existing(), nullptr);

  // Without a registry the host is a root; a destroyed host is made again on the next play.
  AnimationWorld w;
  engine::LogCapture log;
  EXPECT_EQ(AnimationService::Play(nullptr, w.Settings(PlayBack::PlayOnce)), nullptr);
  EXPECT_EQ(AnimationService::Play(w.rt, nullptr), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Trying to animate a null RectTransform..."));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Trying to play a null AnimationSetting..."));
  AnimationSettings* loop = w.Settings(PlayBack::Loop);
  AnimationService::Play(w.rt, loop);
  AnimationService* first = AnimationService::Existing();
  EXPECT_EQ(first->transform()->parent(), nullptr);
  engine::Object::Destroy(first->gameObject());
  w.Frames(1);
  // The stale entry is settled by the next play.
  auto again = AnimationService::Play(w.rt, loop);
  EXPECT_NE(AnimationService::Existing(), nullptr);
  EXPECT_TRUE(again->IsPlaying());
}

TEST(AnimationServiceTest, SequenceStepsInOrderWithOneEndCallback) {
  AnimationWorld w;
  AnimationSettings* a = w.Settings(PlayBack::PlayOnce, 0.5f);
  AnimationSettings* b = w.Settings(PlayBack::Loop, 0.5f);
  AnimationSettings* c = w.Settings(PlayBack::PlayOnce, 0.f);
  int ends = 0;
  auto sequence = AnimationService::Play(w.rt, {a, b, c}, [&] { ++ends; });
  w.Frames(4);
  EXPECT_EQ(AnimationService::Registered(w.rt)->Settings(), b);
  // The looping step hands over after its first pass; the last step ends at once.
  w.Frames(4);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(AnimationService::IsAnimated(w.rt));
  EXPECT_FALSE(sequence->IsPlaying());
  w.Frames(8);
  EXPECT_EQ(ends, 1);

  auto empty = AnimationService::Play(w.rt, std::vector<AnimationSettings*>{}, [&] { ++ends; });
  EXPECT_EQ(ends, 1);
  auto dispatched = CorvalleTools::Menus::AnimationExtends::PlayAnimationDispatch(
      {w.rt, AnimationWorld::Rect("B", w.rt->parent()), AnimationWorld::Rect("C", w.rt->parent())}, {a, b});
  EXPECT_EQ(dispatched.size(), 2u);
}

}  // namespace
}  // namespace animtest

namespace animtest {
namespace {

TEST(AnimationServiceTest, DelayedActionsAndGroupFadesCountGameTimeWhileAnimationsDoNot) {
  AnimationWorld w;
  auto* group = w.rt->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::Time::SetTimeScale(0.f);
  int acted = 0;
  AnimationService::ActionIn([&] { ++acted; }, 0.25f);
  AnimationService::Instance()->FadeIn(group, 0.5f);
  AnimationService::Play(w.rt, w.Settings(PlayBack::PlayOnce, 0.5f));
  w.Frames(8);
  EXPECT_EQ(acted, 0);
  EXPECT_FLOAT_EQ(group->alpha, AnimationService::INVISIBLE);
  EXPECT_FLOAT_EQ(w.Ratio(), 1.f);
  engine::Time::SetTimeScale(1.f);
  w.Frames(2);
  EXPECT_EQ(acted, 1);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  w.Frames(3);
  EXPECT_FLOAT_EQ(group->alpha, AnimationService::VISIBLE);
}

}  // namespace
}  // namespace animtest
