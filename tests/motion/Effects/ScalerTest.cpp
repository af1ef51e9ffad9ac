/*
 * Plays scale animations described by ScaleInfo assets and checks the object's scale, the playing
 * state and the end callback. Each play waits for its delay, follows the curves for its duration
 * and returns to the scale the object had at activation. Loops repeat that in fixed cycles, and
 * stopping one acts differently in the wait than in the timed part. The engine is stepped in 0.02
 * s frames, so timings are checked to within about one frame.
 */
#include "motion/Effects/Scaler.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/services/haptics/RecordingHaptics.h"

namespace {

using engine::Vector3;
using QxTools::ScaleInfo;
using QxTools::Scaler;

class ScalerTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  engine::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("Pop");
  Scaler* scaler = nullptr;

  // Curve A rises from 1 to 2 and curve B stays at 3, so the value on an axis tells which curve
  // drives it.
  ScaleInfo* Info(const char* name, ScaleInfo::EMode mode, float delay, float duration, float cycle = 1.f) {
    auto* i = engine::Asset::Create<ScaleInfo>(name);
    i->_mode = mode;
    i->_curveA = engine::AnimationCurve::Linear(0, 1, 1, 2);
    i->_curveB = engine::AnimationCurve::Linear(0, 3, 1, 3);
    i->_delay = delay;
    i->_duration = duration;
    i->_loopCycle = cycle;
    return i;
  }
  void Make(std::vector<ScaleInfo*> infos, bool interrupt = false) {
    go->SetActive(false);
    // Set before activation so that 2 becomes the original scale, a value apart from the 1 and 3
    // that the curves start with.
    go->transform()->SetLocalScale({2, 2, 2});
    scaler = go->AddComponent<Scaler>();
    for (auto* i : infos) scaler->_scaleInfos.emplace_back(i);
    scaler->_interrupt = interrupt;
    go->SetActive(true);
  }
};

TEST_F(ScalerTest, EmptyPlaysNothingAndBadIndexLogs) {
  Make({});
  scaler->Play();
  EXPECT_TRUE(log.Texts().empty());
  // Adds a second Scaler to the same object; from here on the pointer refers to the new one.
  Make({Info("a", ScaleInfo::EMode::Uniform, 0, 1), Info("b", ScaleInfo::EMode::Uniform, 0, 1)});
  auto* clip = engine::Asset::Create<engine::HapticClip>("Tick");
  scaler->_haptic = clip;
  scaler->Play(5);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Unable to find ScaleInfo with index 5"));
  scaler->Play("nope");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Unable to find ScaleInfo named nope"));
  auto& rec = static_cast<engine::RecordingHaptics&>(engine::Haptics::Current()).records();
  // Both failed plays gave haptic feedback: it does not depend on finding the ScaleInfo.
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0].clip, "Tick");
  EXPECT_FALSE(scaler->IsPlaying());
}

TEST_F(ScalerTest, SinglePlayScalesThenEndsOnTheOriginalScale) {
  Make({Info("ui", ScaleInfo::EMode::Ui, 0.1f, 0.5f), Info("sides", ScaleInfo::EMode::SidesAndHeight, 0, 0.5f)});
  int ends = 0;
  scaler->Play(0, false, [&] { ++ends; });
  eng.StepFrames(3, 0.02);  // still in the delay
  // After 0.06 s of a 0.1 s delay the play is pending but does not yet count as playing.
  EXPECT_FALSE(scaler->IsPlaying());
  eng.StepFrames(17, 0.02);
  EXPECT_TRUE(scaler->IsPlaying());
  EXPECT_EQ(go->transform()->localScale().z, 1.f);
  EXPECT_GT(go->transform()->localScale().x, 1.f);
  // The curves give the scale itself, not a factor: 3 on y, not 3 times the original 2.
  EXPECT_EQ(go->transform()->localScale().y, 3.f);
  // A play by index is ignored while one runs; by name it restarts.
  scaler->Play(1);
  EXPECT_EQ(go->transform()->localScale().y, 3.f);
  EXPECT_EQ(go->transform()->localScale().z, 1.f);
  scaler->Play("sides");
  EXPECT_EQ(ends, 0);
  eng.RunFor(1.0, 0.02);
  EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(scaler->IsPlaying());
  EXPECT_EQ(ends, 0);  // the first play was cut off
}

TEST_F(ScalerTest, LoopCyclesAndStop) {
  Make({Info("pulse", ScaleInfo::EMode::Uniform, 0.1f, 0.5f, 1.f)});
  std::vector<float> starts;
  scaler->PlayLoop(0);
  bool wasWaiting = true;
  for (int i = 0; i < 150; ++i) {  // 3 s
    eng.Step(0.02);
    // Catches the moment the wait ends and the timed part begins.
    if (wasWaiting && !scaler->isWaiting()) starts.push_back(engine::Time::time());
    wasWaiting = scaler->isWaiting();
  }
  ASSERT_GE(starts.size(), 3u);
  // The delay is part of the cycle: timed parts begin at about 0.1 s, 1.1 s and 2.1 s, not 1.1 s
  // plus the duration apart.
  EXPECT_NEAR(starts[1] - starts[0], 1.f, 0.021f);
  EXPECT_NEAR(starts[0], 0.1f, 0.021f);
  EXPECT_FALSE(scaler->IsPlaying());

  // Stop during the timed part lets the cycle finish on the original scale.
  while (scaler->isWaiting()) eng.Step(0.02);
  scaler->Stop(true);
  // The stop is only noted here; the scale is still on the curve and reaches the original once the
  // 0.5 s part is over.
  EXPECT_NE(go->transform()->localScale(), Vector3(2, 2, 2));
  eng.RunFor(1.0, 0.02);
  EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(scaler->isLooping());

  // During the wait it stops at once.
  scaler->PlayLoop(0);
  // An odd scale set from outside shows that Stop itself writes the original back during the wait.
  go->transform()->SetLocalScale({5, 5, 5});
  scaler->Stop(true);
  EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(ScalerTest, CutOffPlayKeepsIsPlaying) {
  Make({Info("a", ScaleInfo::EMode::Uniform, 0, 1)});
  scaler->Play();
  eng.Step(0.02);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(scaler->IsPlaying());
  scaler->Play(0);  // ignored without _interrupt
  // Longer than the 1 s duration, so a play that was really running would have finished and
  // cleared the state.
  eng.RunFor(2.0, 0.02);
  EXPECT_TRUE(scaler->IsPlaying());
}

}  // namespace
