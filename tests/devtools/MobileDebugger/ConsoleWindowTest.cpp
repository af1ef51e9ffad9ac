// The console drawn in the OpenGL window on a virtual display.
#include <gtest/gtest.h>

#include "ConsoleWorld.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/services/Screen.h"
#include "engine/services/images/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

namespace consoletest {
namespace {

using Command = MobileDebugger::Command;

// A component with typical values to fill the drawn console, with fields of several kinds and one
// method.
class Rover : public engine::Behaviour {
  GM_OBJECT(Rover, engine::Behaviour)
 public:
  float speed = 12.5f;
  int lives = 3;
  bool armed = true;
  std::string callsign = "Kestrel";
  engine::Vector3 home{1.f, 2.f, 3.f};
  engine::Color paint{0.9f, 0.4f, 0.1f, 1.f};
  void Boost(float amount) { speed += amount; }
};
GM_REGISTER(Rover, "Tests.Console.Rover") {
  // Same marking as for any inspected field: the command travels as JSON in an attribute.
  auto mark = [&](const char* name, auto member, Command c) { t.Field(name, member).Attr(Command::kName, c.ToJson()); };
  mark("speed", &Rover::speed, Command(0.f, 25.f));
  mark("lives", &Rover::lives, Command(1));
  mark("armed", &Rover::armed, Command());
  mark("callsign", &Rover::callsign, Command());
  mark("home", &Rover::home, Command());
  mark("paint", &Rover::paint, Command());
  // The argument has a default of 2.5 for its row to start from.
  t.Method("Boost", &Rover::Boost, {Command("Adds to the speed").Attribute()}, engine::MethodOptions::Params({{"amount", 2.5}}));
}

class ConsoleWindowTest : public gmtest::WindowTest {
 protected:
  // The console's templates are loaded from the assets folder, so the window's engine needs a
  // configuration that points there.
  ConsoleWindowTest() : WindowTest(WithAssets()) {}
};

TEST_F(ConsoleWindowTest, TheOpenConsoleDrawsItsGroupAndRows) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  cam->clearFlags = engine::CameraClearFlags::SolidColor;
  // A light sky, with channels adding up to 1.87, so the dark console background is easy to tell
  // from it in the corner check.
  cam->backgroundColor = engine::Color(0.47f, 0.62f, 0.78f, 1.f);

  // The window's object stays off the scene (a started window removes itself); its parts
  // are shown on a canvas of their own.
  engine::GameObject* hold = engine::GameObject::Create("Hold");
  // Made inactive before the window is created under it, so that the window never starts.
  hold->SetActive(false);
  engine::GameObject* made = engine::Instantiate(*ConsoleWorld::Template("MobileDebugger"), hold->transform());
  auto* gui = made->GetComponent<MobileDebuggerGUI>();
  engine::GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  // The parts leave the template's own canvas below, so its scaling settings are copied to the new
  // one to keep their sizes.
  scaler->uiScaleMode = made->GetComponent<engine::CanvasScaler>()->uiScaleMode;
  scaler->referenceResolution = made->GetComponent<engine::CanvasScaler>()->referenceResolution;
  scaler->matchWidthOrHeight = 0.5f;
  // Loops over a copy of the child list, because SetParent takes each child out of the list being
  // walked. The false keeps the parts' local layout.
  for (engine::Transform* part : std::vector<engine::Transform*>(made->transform()->children()))
    part->SetParent(canvas->transform(), false);

  auto* rover = engine::GameObject::Create("Rover")->AddComponent<Rover>();
  MobileDebugger::Subscribe(rover);
  gui->Show();
  gui->OpenAgents();
  ASSERT_EQ(gui->_minions.size(), 1u);
  gui->_minions[0]->Fold(false);
  // Engine frames go on although the open console holds the time scale at 0.
  for (int i = 0; i < 5; ++i) eng.Step(1.0 / 60.0);

  window->PumpEvents();
  engine::Texture2D shot;
  ASSERT_TRUE(Shoot("console", shot));
  std::printf("console screenshot: %s\n", gmtest::ShotFile("console").c_str());
  // The dark background covers the game's sky near the bottom corner.
  const engine::Color corner = shot.GetPixel(4, 4);
  // The limit is far below the sky's 1.87, so an undrawn background would fail here.
  EXPECT_LT(corner.r + corner.g + corner.b, 0.5f);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);  // frozen while open
}

}  // namespace
}  // namespace consoletest
