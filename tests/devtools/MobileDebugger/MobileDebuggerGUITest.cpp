#include <gtest/gtest.h>

#include "ConsoleWorld.h"
#include "devtools/MobileDebugger/Infos.h"
#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Time.h"
#include "engine/services/Application.h"

namespace consoletest {
namespace {

using Command = MobileDebugger::Command;

class Knob : public engine::Behaviour {
  GM_OBJECT(Knob, engine::Behaviour)
 public:
  float value = 0.f;
};
GM_REGISTER(Knob, "Tests.Console.Knob") { t.Field("value", &Knob::value).Attr(Command::kName, Command(0.f, 1.f).ToJson()); }

TEST(MobileDebuggerGUITest, StartingTheWindowRemovesItsObject) {
  engine::Engine eng(WithAssets());
  engine::GameObject* window = engine::Instantiate(*ConsoleWorld::Template("MobileDebugger"));
  engine::Ref<engine::GameObject> ref = window;
  EXPECT_NE(window->GetComponent<MobileDebuggerGUI>(), nullptr);
  eng.Step(1.0 / 60.0);
  EXPECT_FALSE(ref);
}

TEST(MobileDebuggerGUITest, ShowFreezesGameTimeAndHideRestoresIt) {
  ConsoleWorld w;
  engine::Time::SetTimeScale(0.5f);
  w.gui->Show();
  EXPECT_TRUE(w.gui->_shown);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  w.gui->Hide();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  // A hide with nothing shown leaves the time scale alone.
  engine::Time::SetTimeScale(0.25f);
  w.gui->Hide();
  EXPECT_EQ(engine::Time::timeScale(), 0.25f);
}

TEST(MobileDebuggerGUITest, ToggleDoesNothingWhileARowIsLifted) {
  ConsoleWorld w;
  auto* rect = static_cast<engine::RectTransform*>(engine::CreateUiObject("Row", w.gui->Content.get())->transform());
  w.gui->Show();
  w.gui->Focus(*rect);
  EXPECT_FALSE(w.gui->_shown);
  EXPECT_EQ(rect->parent(), w.gui->transform());
  w.gui->Toggle();
  EXPECT_FALSE(w.gui->_shown);
  w.gui->UnFocus();
  EXPECT_TRUE(w.gui->_shown);
  EXPECT_EQ(rect->parent(), w.gui->Content.get());
  w.gui->Toggle();
  EXPECT_FALSE(w.gui->_shown);
}

TEST(MobileDebuggerGUITest, ResizeSetsCellsAndTitles) {
  ConsoleWorld w;
  auto* knob = engine::GameObject::Create("K")->AddComponent<Knob>();
  MobileDebugger::Subscribe(knob);
  w.gui->Refresh();
  ASSERT_EQ(w.gui->_minions.size(), 1u);
  Minion* group = w.Group();
  EXPECT_EQ(group->FieldLayout->cellSize, engine::Vector2(300.f, 150.f));
  EXPECT_TRUE(group->_folded);
  w.gui->Resize(1.f);
  EXPECT_EQ(group->FieldLayout->cellSize, engine::Vector2(400.f, 200.f));
  EXPECT_EQ(group->Title->text(), "<size=21><b>Tests.Console.Knob</b></size>");
  EXPECT_EQ(w.settings->Size, 1.f);
}

TEST(MobileDebuggerGUITest, GroupsFoldTheirRows) {
  ConsoleWorld w;
  auto* knob = engine::GameObject::Create("K")->AddComponent<Knob>();
  MobileDebugger::Subscribe(knob);
  w.gui->Refresh();
  Minion* group = w.Group();
  ASSERT_EQ(group->agents.size(), 1u);
  EXPECT_FALSE(group->agents[0]->gameObject()->activeSelf());
  EXPECT_EQ(group->FoldIconRT->localEulerAngles().z, 0.f);
  group->ToggleFold();
  EXPECT_TRUE(group->agents[0]->gameObject()->activeSelf());
  EXPECT_NEAR(group->FoldIconRT->localEulerAngles().z, 270.f, 1e-3f);
}

TEST(MobileDebuggerGUITest, InfosListTheApplicationFacts) {
  ConsoleWorld w;
  engine::GameObject* tab = engine::CreateUiObject("Infos", w.canvas->transform());
  auto* infos = tab->AddComponent<Infos>();
  infos->RowTemplate = ConsoleWorld::Template("InfoRow");
  w.gui->Infos = infos;
  w.gui->OpenInfos();
  ASSERT_EQ(infos->_groups.size(), 11u);
  EXPECT_EQ(infos->_groups[0]->InfoNameText->text(), "ProductName");
  EXPECT_EQ(infos->_groups[0]->InfoValueText->text(), engine::Application::productName());
  EXPECT_EQ(infos->_groups[10]->InfoNameText->text(), "CORVALLEBUILD");
  EXPECT_EQ(infos->_groups[10]->InfoValueText->text(), "Softlaunch");
  w.gui->OpenInfos();
  w.Frames(1);
  EXPECT_EQ(infos->_groups.size(), 11u);
  EXPECT_EQ(tab->transform()->childCount(), 11u);
}

}  // namespace
}  // namespace consoletest
