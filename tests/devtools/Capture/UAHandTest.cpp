/*
 * Drives a hand object with scripted touches and fixed engine steps, then reads back its position,
 * animator flag and asset index. HandWorld owns the engine, so each test builds a fresh one with
 * an Animator and three assets. One test follows a touch from press through drag to release; the
 * other moves the index past both ends.
 */
#include "devtools/Capture/UAHand.h"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

using CorvalleTools::UAHand;

struct HandWorld {
  engine::Engine eng;
  UAHand* hand = nullptr;
  engine::Animator* animator = nullptr;
  HandWorld() {
    engine::GameObject* go = engine::CreateUiObject("Hand");
    // The object stays inactive until its references and assets are set, so the hand first becomes
    // active with them in place.
    go->SetActive(false);
    animator = go->AddComponent<engine::Animator>();
    hand = go->AddComponent<UAHand>();
    hand->Animator = animator;
    hand->Self = static_cast<engine::RectTransform*>(go->transform());
    hand->assets.resize(3);
    for (int i = 0; i < 3; ++i) hand->assets[static_cast<std::size_t>(i)].offset = {10.f * i, 0.f};
    go->SetActive(true);
  }
};

TEST(UAHandTest, JumpsToAPressThenEasesAfterTheFingerWhileGameTimeIsFrozen) {
  HandWorld w;
  auto& input = engine::ScriptedInput::Get();
  input.Press(0, {100.f, 100.f});
  w.eng.Step(0.05);
  EXPECT_EQ(engine::Vector2(w.hand->transform()->position()), engine::Vector2(100.f, 100.f));
  EXPECT_TRUE(w.animator->GetBool("Down"));
  // With game time at 0, the drag below can only ease by unscaled time.
  engine::Time::SetTimeScale(0.f);
  input.MoveTo(0, {500.f, 100.f});
  w.eng.Step(0.05);
  const float first = w.hand->transform()->position().x;
  EXPECT_GT(first, 100.f);
  EXPECT_LT(first, 500.f);
  for (int i = 0; i < 30; ++i) w.eng.Step(0.05);
  EXPECT_NEAR(w.hand->transform()->position().x, 500.f, 1.f);
  EXPECT_EQ(w.hand->transform()->localScale(), engine::Vector3(5.f));
  input.Release(0, {500.f, 100.f});
  w.eng.Step(0.05);
  EXPECT_FALSE(w.animator->GetBool("Down"));
  // The scale is set through a static call, so it is not left at 0.
  engine::Time::SetTimeScale(1.f);
}

TEST(UAHandTest, NextAndPreviousWrapAroundTheAssets) {
  HandWorld w;
  // Index 0 steps back to 2, the last of three.
  w.hand->Previous();
  EXPECT_EQ(w.hand->Index, 2);
  w.hand->Next();
  EXPECT_EQ(w.hand->Index, 0);
  w.hand->Hand(7);  // outside: unchanged
  EXPECT_EQ(w.hand->Index, 0);
}

}  // namespace
