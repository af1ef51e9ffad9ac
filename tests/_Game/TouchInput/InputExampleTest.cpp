// The sample input component from its template, driven by scripted touches.
#include <gtest/gtest.h>

#include "_Game/TouchInput/InputExample.h"
#include "engine/core/Debug.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "framework/TouchInput/TouchInputHandler.h"
#include "support/GameAssets.h"

namespace {

using namespace CorvalleTools::TouchInput;
using engine::Vector2;

// One frame, which is also the smallest time a panel can show: 0.05.
constexpr double kFrame = 0.05;

// Runs the sample with a touch handler and scripted fingers. The sample pointer stays null if the
// template can't be spawned, so tests assert it before calling Texts or Markers, which use it
// unchecked.
struct SampleWorld {
  engine::Engine eng{gmtest::AssetsConfig()};
  InputExample* sample = nullptr;

  explicit SampleWorld(int fingers = 2) {
    auto* settings = engine::Asset::Create<TouchManagerSettings>("touchManagerSettings");
    settings->MaxSimultaneousTouch = fingers;
    auto* go = engine::GameObject::Create("Touch");
    // Kept inactive until its settings are assigned, so the handler does not become active without
    // them.
    go->SetActive(false);
    auto* handler = go->AddComponent<TouchInputHandler>();
    handler->Settings = settings;
    go->SetActive(true);
    handler->SetActive(true);
    if (engine::GameObject* root = gmtest::SpawnTemplate(eng, "Templates/Samples/InputExample"))
      sample = root->GetComponent<InputExample>();
  }

  engine::ScriptedInput& input() { return engine::ScriptedInput::Get(); }
  void Frame() { eng.Step(kFrame); }

  // The texts of a finger's panel in child order, starting with the finger's number; empty if the
  // finger has no panel.
  std::vector<std::string> Texts(int finger) const {
    std::vector<std::string> out;
    if (engine::GameObject* panel = sample->PanelOf(finger))
      for (engine::Text* t : panel->GetComponentsInChildren<engine::Text>(true)) out.push_back(t->text());
    return out;
  }
  // Matches the start of the name, so a suffix added to a spawned marker does not matter. Only
  // direct children are counted.
  std::size_t Markers() const {
    std::size_t n = 0;
    engine::Transform* own = sample->transform();
    for (std::size_t i = 0; i < own->childCount(); ++i)
      if (own->GetChild(i)->gameObject()->name().starts_with("InputExampleTapMarker")) ++n;
    return n;
  }
};

using Texts = std::vector<std::string>;

TEST(InputExample, APanelPerFingerFollowsItsFingerAndGoesWithIt) {
  // Created before the world, so errors logged while the template is spawned are caught too.
  engine::LogCapture cap;
  SampleWorld w;
  ASSERT_NE(w.sample, nullptr);
  EXPECT_EQ(cap.Count(engine::LogType::Error), 0) << ::testing::PrintToString(cap.Texts());
  w.input().Press(0, {300.f, 900.f});
  w.input().Press(1, {700.f, 900.f});
  w.Frame();
  ASSERT_EQ(w.sample->PanelCount(), 2u);
  EXPECT_EQ(w.sample->PanelOf(0)->transform()->parent(), w.sample->_container.get());
  EXPECT_EQ(w.Texts(0), (Texts{"0", "False", "0.00", "0.00"}));
  EXPECT_EQ(w.Texts(1), (Texts{"1", "False", "0.00", "0.00"}));

  w.input().MoveTo(0, {330.f, 940.f});
  w.Frame();
  // A move of 30 across and 40 up is 50 long, and one frame has passed since the touch began.
  EXPECT_EQ(w.Texts(0), (Texts{"0", "False", "50.00", "0.05"}));

  w.input().Release(0, {330.f, 940.f});
  // Two frames, so that the release is handled and the destroyed panel has left its container.
  w.Frame();
  w.Frame();
  EXPECT_EQ(w.sample->PanelOf(0), nullptr);
  EXPECT_EQ(w.sample->PanelCount(), 1u);
  // Looks at the container as well as the count, since a forgotten panel object would still be a
  // child here.
  EXPECT_EQ(w.sample->_container->childCount(), 1u);
}

TEST(InputExample, ANewDownOfTheSameFingerReplacesItsPanel) {
  SampleWorld w;
  ASSERT_NE(w.sample, nullptr);
  w.input().Press(0, {300.f, 900.f});
  w.Frame();
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> first = w.sample->PanelOf(0);
  // A cancelled touch raises no up: its panel stays until the finger goes down again.
  w.input().Cancel(0, {300.f, 900.f});
  w.Frame();
  EXPECT_EQ(w.sample->PanelOf(0), first.get());
  w.input().Press(0, {500.f, 500.f});
  w.Frame();
  w.Frame();
  EXPECT_FALSE(first);
  ASSERT_NE(w.sample->PanelOf(0), nullptr);
  EXPECT_EQ(w.sample->_container->childCount(), 1u);
}

TEST(InputExample, ATapLeavesAMarkerForATenthOfASecond) {
  SampleWorld w;
  ASSERT_NE(w.sample, nullptr);
  w.input().Tap(0, {540.f, 960.f});
  w.Frame();
  w.Frame();  // released: a tap
  EXPECT_EQ(w.Markers(), 1u);
  w.Frame();
  EXPECT_EQ(w.Markers(), 1u);  // 0.05 s old
  // The marker is 0.10 s old after this frame, right at its limit, so it is checked one frame
  // later, at 0.15 s.
  w.Frame();
  w.Frame();
  EXPECT_EQ(w.Markers(), 0u);
}

TEST(InputExample, ASwipeIsLoggedWithDirectionAngleAndLength) {
  struct Row {
    Vector2 move;
    const char* line;
  };
  // The angle runs clockwise from up, so right is 90 and down is 180. Screen y grows upwards,
  // which makes -700 a swipe down.
  const Row rows[] = {
      {{600.f, 0.f}, "Swipe Detected! Direction : RIGHT, Angle : 90, Length : 600"},
      {{0.f, -700.f}, "Swipe Detected! Direction : DOWN, Angle : 180, Length : 700"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    SampleWorld w;
    ASSERT_NE(w.sample, nullptr);
    // Created after the world, so the captured log holds the swipe and not the setup.
    engine::LogCapture cap;
    const Vector2 from{240.f, 960.f};
    w.input().Drag(0, from, from + row.move, 2);
    // Enough frames to play the whole drag, release included, as the swipe is logged during them.
    for (int i = 0; i < 5; ++i) w.Frame();
    EXPECT_TRUE(cap.Contains(engine::LogType::Log, row.line)) << ::testing::PrintToString(cap.Texts());
  }
}

}  // namespace
