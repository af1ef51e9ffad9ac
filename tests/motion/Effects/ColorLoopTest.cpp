/*
 * Runs a gradient from red to green over a blue graphic and checks the colour at chosen times.
 * Playing once, looping, stopping and disabling must all end on blue, the colour the graphic had
 * before. Blue is not in the gradient, so a restored colour cannot be mistaken for a played one.
 */
#include "motion/Effects/ColorLoop.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

class ColorLoopTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  engine::GameObject* go = engine::GameObject::Create("Glow");
  engine::Graphic* graphic = nullptr;
  QxTools::ColorLoop* loop = nullptr;
  void SetUp() override {
    // Kept inactive until the graphic, duration and gradient are set, so activation finds them in
    // place.
    go->SetActive(false);
    graphic = go->AddComponent<engine::Graphic>();
    graphic->SetColor(engine::Color::blue());
    loop = go->AddComponent<QxTools::ColorLoop>();
    loop->_graphic = graphic;
    loop->_duration = 0.5f;
    loop->_gradient.SetKeys({{engine::Color::red(), 0.f}, {engine::Color::green(), 1.f}}, {{1, 0}, {1, 1}});
    go->SetActive(true);
  }
};

TEST_F(ColorLoopTest, PlayOnceEndsOnTheOriginalColour) {
  loop->PlayOnce();
  eng.RunFor(0.25, 0.01);
  // Halfway through the 0.5 s pass, red has faded from 1 to 0.5.
  EXPECT_NEAR(graphic->color().r, 0.5f, 0.05f);
  eng.RunFor(0.5, 0.01);
  EXPECT_EQ(graphic->color(), engine::Color::blue());
  EXPECT_FALSE(loop->IsPlaying());
  loop->PlayOnce();
  EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(ColorLoopTest, LoopInterruptAndDisable) {
  loop->PlayLoop();
  eng.RunFor(0.7, 0.01);
  EXPECT_TRUE(loop->IsPlaying());
  // That is 0.4 of the pass, so red is 1 - 0.4 = 0.6.
  EXPECT_NEAR(graphic->color().r, 0.6f, 0.05f);  // 0.2 s into the second pass
  loop->PlayLoop();  // ignored without _interrupt
  EXPECT_NEAR(graphic->color().r, 0.6f, 0.05f);
  loop->_interrupt = true;
  loop->PlayLoop();  // restarts from the shift wait
  eng.Step(0.01);
  EXPECT_NEAR(graphic->color().r, 1.f, 0.03f);
  go->SetActive(false);
  EXPECT_EQ(graphic->color(), engine::Color::blue());
  EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(ColorLoopTest, ZeroDurationLoopYieldsEachPass) {
  loop->_duration = 0.f;
  loop->PlayLoop();  // must not hang inside this call or a frame
  eng.StepFrames(3, 0.01);
  EXPECT_TRUE(loop->IsPlaying());
  loop->Stop();
  EXPECT_EQ(graphic->color(), engine::Color::blue());
}

}  // namespace
