#include <gtest/gtest.h>

#include "../../CorvalleTools/MenuManager/MenuWorld.h"
#include "_Game/Menus/MenuCurrencyInfo.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace {

using Gravelmarch::Menus::MenuCurrencyInfo;

struct CounterWorld : menutest::MenuWorld {
  MenuCurrencyInfo* counter = nullptr;
  CounterWorld() {
    engine::GameObject* go = engine::CreateUiObject("MenuCurrencyInfo", managerObject->transform());
    go->AddComponent<engine::Canvas>();
    counter = go->AddComponent<MenuCurrencyInfo>();
    Start();
  }
};

TEST(MenuCurrencyInfoTest, CountsToEachNewAmountOverHalfASecondFromWhatItShows) {
  CounterWorld w;
  auto* seen = CorvalleFramework::Seam::Find<CorvalleFramework::Screens::MetalCounter>("MenuCurrencyInfo");
  ASSERT_EQ(seen, static_cast<CorvalleFramework::Screens::MetalCounter*>(w.counter));
  w.counter->SetInstantly(9990.f);
  w.counter->Show({});
  w.Step(0.3f);
  EXPECT_EQ(w.counter->Shown(), "9990");

  engine::Transform* source = engine::GameObject::Create("Source")->transform();
  w.counter->RefreshPlayingCollect(10010.f, *source);
  w.Step(0.2f);
  EXPECT_EQ(w.counter->Shown(), "9998");  // 0.4 of the way, rounded down
  // A spend while counting starts from the amount shown now.
  const float midway = w.counter->Value();
  w.counter->Refresh(9000.f);
  w.Step(0.025f);
  EXPECT_LT(w.counter->Value(), midway);
  w.Step(0.5f);
  EXPECT_EQ(w.counter->Shown(), "9000");
  w.counter->RefreshPlayingCollect(12345.f, engine::Vector3{0.f, 0.f, 0.f});
  w.Step(0.6f);
  EXPECT_EQ(w.counter->Shown(), "12.3 K");
  w.counter->_compressAtTenK = false;
  w.counter->SetInstantly(10010.f);
  EXPECT_EQ(w.counter->Shown(), "10010");

  // Hidden, a change is stored and written without counting.
  w.counter->HideImmediately();
  w.counter->Refresh(500.f);
  EXPECT_EQ(w.counter->Shown(), "500");
  EXPECT_FLOAT_EQ(w.counter->Value(), 500.f);
}

}  // namespace

#include "../../CorvalleTools/MenuManager/Feedback/FeedbackWorld.h"

namespace {

TEST(MenuCurrencyInfoTest, CountsUpWhileTheFlightsOfAGainLand) {
  feedbacktest::FeedbackWorld w;
  engine::GameObject* go = engine::CreateUiObject("MenuCurrencyInfo");
  go->AddComponent<engine::Canvas>();
  auto* counter = go->AddComponent<MenuCurrencyInfo>();
  counter->_endCollect = static_cast<engine::RectTransform*>(engine::CreateUiObject("End", go->transform())->transform());
  counter->_collectData = w.collectData;
  w.Step(0.f);
  counter->SetInstantly(0.f);
  counter->Show({});
  w.Step(0.f);

  counter->RefreshPlayingCollect(505.f, engine::Vector3{0.f, 0.f, 0.f});
  w.Step(0.25f);
  // Counting has started while icons are still spawning and flying.
  EXPECT_GT(counter->Value(), 0.f);
  EXPECT_LT(counter->Value(), 505.f);
  EXPECT_GT(w.Live(), 0);
  EXPECT_LT(w.added, 55);
  w.Step(0.25f + w.kDt);
  EXPECT_EQ(counter->Shown(), "505");
  // One icon a frame (the spawn delay is shorter than a frame), then the last one's flight.
  w.Step(55 * w.kDt + 0.5f);
  EXPECT_EQ(w.added, 55);  // 505 in 10..1000 makes 55 icons
  EXPECT_EQ(counter->FlightsLanded(), 55);
  EXPECT_EQ(w.Live(), 0);
  EXPECT_EQ(w.overlay->MovingObjects(), 0u);

  // A spend counts down with no flights; a gain measured from the amount shown now.
  counter->Refresh(400.f);
  w.Step(0.25f);
  const float shown = counter->Value();
  counter->RefreshPlayingCollect(shown + 5.f, engine::Vector3{0.f, 0.f, 0.f});
  w.Step(1.5f);
  EXPECT_EQ(w.added, 55 + 10);  // a gain of 5 makes the minimum of 10 icons
  EXPECT_EQ(w.Live(), 0);
}

}  // namespace
