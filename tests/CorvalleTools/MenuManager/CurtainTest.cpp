/*
 * Builds a curtain by hand, then closes and opens it while the world is stepped through time,
 * checking the fader's alpha, the order of callbacks and the menus' visibility along the way. The
 * curtain is made after the world has started, and each check depends on the time stepped before
 * it.
 */
#include <gtest/gtest.h>

#include "CorvalleTools/MenuManager/Curtain/Transitioner.h"
#include "MenuWorld.h"
#include "engine/core/Debug.h"

namespace menutest {
namespace {

using CorvalleTools::Menus::Transitioner;
using CorvalleTools::Menus::UiFader;

Transitioner* MakeCurtain(bool startClosed) {
  engine::GameObject* go = engine::CreateUiObject("Transitioner");
  // Kept inactive while it is assembled, so the start flag and the fader child are in place before
  // the curtain first becomes active.
  go->SetActive(false);
  go->AddComponent<engine::CanvasGroup>();
  auto* curtain = go->AddComponent<Transitioner>();
  curtain->_startClosed = startClosed;
  engine::GameObject* f = engine::CreateUiObject("Fader", go->transform());
  f->AddComponent<engine::CanvasGroup>();
  f->AddComponent<UiFader>();
  go->SetActive(true);
  return curtain;
}

float FaderAlpha(Transitioner& t) { return t.gameObject()->GetComponentInChildren<UiFader>(true)->Group()->alpha; }

TEST(CurtainTest, ClosesHidesAllMenusBeforeItsCallbackThenOpensOnUnscaledTime) {
  MenuWorld w;
  auto* hud = w.AddMenu<RecordingMenu>();
  auto* counter = w.AddMenu<OtherMenu>();
  w.Start();
  Transitioner* curtain = MakeCurtain(false);
  w.Step(0.f);
  hud->ShowImmediately();
  engine::Time::SetTimeScale(0.f);
  Log order;
  curtain->OnClosed.Subscribe([&] { order.push_back("OnClosed"); });
  curtain->Close([&] {
    order.push_back(std::string("closed, hud ") + (hud->IsShownOrAlmost() ? "shown" : "hidden"));
    counter->ShowImmediately();  // shown by the callback: stays
  });
  EXPECT_FALSE(curtain->IsClosed());
  w.Step(0.25f);
  EXPECT_NEAR(FaderAlpha(*curtain), 0.5f, 0.05f);
  // Brings the total to 0.55 s with the time scale at 0. The fader was near half at 0.25 s, so a
  // full fade of about 0.5 s has ended by now.
  w.Step(0.3f);
  EXPECT_TRUE(curtain->IsClosed());
  EXPECT_EQ(order, (Log{"closed, hud hidden", "OnClosed"}));
  EXPECT_TRUE(counter->IsShownOrAlmost());

  engine::LogCapture cap;
  bool opened = false;
  curtain->Open([&] { opened = true; });
  EXPECT_TRUE(cap.Contains("Transition open"));
  w.Step(0.6f);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(curtain->IsClosed());
  EXPECT_FLOAT_EQ(curtain->GetComponent<engine::CanvasGroup>()->alpha, 0.f);
  engine::Time::SetTimeScale(1.f);
}

TEST(CurtainTest, StartsClosedAndOpensByItselfUnlessSomeoneActedMeanwhile) {
  MenuWorld w;
  w.Start();
  Transitioner* curtain = MakeCurtain(true);
  w.Step(0.05f);
  EXPECT_TRUE(curtain->IsClosed());
  w.Step(1.2f);
  EXPECT_FALSE(curtain->IsClosed());

  Transitioner* second = MakeCurtain(true);
  w.Step(0.05f);
  bool closed = false;
  second->Close([&] { closed = true; });
  // Longer than the 1.25 s in which the first curtain had opened by itself, so a pending automatic
  // open would have shown here.
  w.Step(1.5f);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(second->IsClosed());  // the automatic open was skipped
}

}  // namespace
}  // namespace menutest
