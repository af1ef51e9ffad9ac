/*
 * Checks two camera tools: switching among managed cameras by index, and turning a free camera by
 * swipes. The first test reads the result from the manager on the main camera. The second calls
 * the swipe handler directly, so it needs neither touches nor an engine step.
 */
#include "devtools/Capture/UaControl.h"

#include <gtest/gtest.h>

#include "devtools/Capture/UACam.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace CorvalleTools;

TEST(UaControlTest, TransitionToAMissingIndexLogsItAndAValidOneSwitches) {
  engine::Engine eng;
  auto* main = engine::GameObject::Create("Main Camera");
  main->AddComponent<engine::Camera>();
  main->AddComponent<engine::RigBrain>();
  auto* manager = main->AddComponent<CameraManager::CameraManager>();
  auto* control = engine::GameObject::Create("Control")->AddComponent<UaControl>();
  for (const char* name : {"Wide", "Close"}) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RigVirtualCamera>();
    control->_cameras.emplace_back(go->AddComponent<CameraManager::ManagedVirtualCamera>());
  }
  engine::LogCapture logs;
  // Two cameras give indices 0 and 1, so 3 must end in a logged error and not in a read past the
  // list.
  control->TransitionTo(3);
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Unable to find managed camera with index 3!"));
  control->TransitionTo(1);
  EXPECT_EQ(manager->CurrentManagedCamera(), control->_cameras[1].get());
}

TEST(UACamTest, SwipesTurnTheCameraByItsStep) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Free Camera");
  auto* cam = go->AddComponent<UACam>();
  CorvalleTools::TouchInput::SwipeInfo swipe;
  swipe.direction = CorvalleTools::TouchInput::SwipeInfo::Direction::LEFT;
  cam->OnSwipe(swipe);
  // A left swipe takes 10 degrees off a yaw of 0, which reads back as 350.
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 350.f, 1e-3f);
  swipe.direction = CorvalleTools::TouchInput::SwipeInfo::Direction::UP;
  cam->OnSwipe(swipe);
  EXPECT_NEAR(go->transform()->localEulerAngles().x, 10.f, 1e-3f);
}

}  // namespace
