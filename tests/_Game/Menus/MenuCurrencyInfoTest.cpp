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
