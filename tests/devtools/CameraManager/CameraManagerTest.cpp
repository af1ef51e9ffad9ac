/*
 * Runs the camera manager together with the rig's brain on a main camera, and checks switching,
 * blend timing, lookups and shakes. A transition gives the incoming camera priority 1 and turns
 * the outgoing one off, after which the brain blends the main camera's position frame by frame.
 * The tests therefore start a transition, step the engine for a known time and then read the
 * position, the blend or the callbacks. Shakes change the view matrix and are counted across the
 * manager class, not per object.
 */
#include "devtools/CameraManager/CameraManager.h"

#include <gtest/gtest.h>

#include "engine/math/Matrix.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace {

using namespace CorvalleTools::CameraManager;
using engine::RigBlendStyle;
using engine::Vector3;

// A main camera with the rig's brain and the manager, and managed rig cameras around it.
struct CameraWorld {
  // Declared first because the constructor body creates game objects, which need a running engine.
  engine::Engine eng;
  CameraManager* manager = nullptr;
  engine::Camera* camera = nullptr;
  engine::RigBrain* brain = nullptr;

  CameraWorld() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    camera = go->AddComponent<engine::Camera>();
    brain = go->AddComponent<engine::RigBrain>();
    manager = go->AddComponent<CameraManager>();
  }
  ManagedVirtualCamera* AddCamera(const std::string& name, Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    // The rig camera goes on before the managed one, which gives access to it through RigCamera().
    go->AddComponent<engine::RigVirtualCamera>();
    return go->AddComponent<ManagedVirtualCamera>();
  }
  void Run(float seconds, float dt = 0.05f) {
    // The small margin absorbs rounding in the summed float. Run(1) at 0.05 makes 20 steps;
    // without it a sum just under 1 would add a 21st.
    for (float t = 0.f; t < seconds - 1e-4f; t += dt) eng.Step(dt);
  }
  Vector3 At() const { return camera->transform()->position(); }
};

TEST(CameraManagerTest, CamerasStartOutAndSwitchByPriorityWithABlendAndItsCallback) {
  CameraWorld w;
  auto* a = w.AddCamera("A", {0.f, 0.f, 0.f});
  auto* b = w.AddCamera("B", {10.f, 0.f, 0.f});
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // A camera that is out has priority -1 and an inactive object, and it is registered with the
  // manager all the same.
  EXPECT_EQ(a->RigCamera()->priority, -1);
  EXPECT_EQ(w.manager->ManagedCameras().size(), 2u);

  int firstDone = 0;
  a->Transition(1.f, [&] { ++firstDone; });
  EXPECT_EQ(firstDone, 1);  // from no camera: at once
  w.eng.Step(0.05f);
  EXPECT_EQ(w.brain->activeCamera(), a->RigCamera());
  EXPECT_FLOAT_EQ(w.At().x, 0.f);

  int done = 0;
  w.manager->Transition(b, 2.f, RigBlendStyle::Linear, [&] { ++done; });
  // The outgoing camera is turned off when the blend starts, not when it ends, so the blend has to
  // work without it being active.
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->RigCamera()->priority, -1);
  EXPECT_EQ(b->RigCamera()->priority, 1);
  EXPECT_EQ(w.manager->CurrentManagedCamera(), b);
  w.Run(1.f);
  ASSERT_NE(w.brain->activeBlend(), nullptr);
  EXPECT_FLOAT_EQ(w.brain->activeBlend()->duration, 2.f);
  // One second into a linear two-second blend from x 0 to x 10 gives about 5. The tolerance of 0.3
  // covers one frame of 0.05 s, which moves the camera by 0.25.
  EXPECT_NEAR(w.At().x, 5.f, 0.3f);
  EXPECT_NEAR(w.manager->CurrentTransition()->progression, 0.5f, 0.05f);
  EXPECT_EQ(done, 0);
  // 1.0 and 1.1 make 2.1 seconds, just past the blend's 2, so the callback must have run exactly
  // once.
  w.Run(1.1f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(w.manager->CurrentTransition()->progression, 1.f);
  EXPECT_FLOAT_EQ(w.At().x, 10.f);
  EXPECT_EQ(w.brain->activeBlend(), nullptr);
}

TEST(CameraManagerTest, BlendTimingIsUnscaled) {
  CameraWorld w;
  auto* a = w.AddCamera("A", {0.f, 0.f, 0.f});
  auto* b = w.AddCamera("B", {10.f, 0.f, 0.f});
  a->Transition(0.f);
  w.eng.Step(0.05f);
  // At scale 0 scaled time stands still, so the blend can finish only if it counts unscaled time.
  engine::Time::SetTimeScale(0.f);
  bool done = false;
  b->Transition(1.f, [&] { done = true; });
  w.Run(1.1f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(w.At().x, 10.f);
  // The scale is set through a static call, so it is put back to normal at the end.
  engine::Time::SetTimeScale(1.f);
}

TEST(CameraManagerTest, TransitionToTheCurrentCameraDoesNothingAndASecondOneKillsTheFirst) {
  CameraWorld w;
  auto* a = w.AddCamera("A", {0.f, 0.f, 0.f});
  auto* b = w.AddCamera("B", {10.f, 0.f, 0.f});
  auto* c = w.AddCamera("C", {0.f, 0.f, 10.f});
  a->Transition(0.5f);
  w.eng.Step(0.05f);
  int calls = 0;
  a->Transition(0.5f, [&] { ++calls; });
  // A request for the camera that is already current is dropped together with its callback, which
  // is not called even at once.
  EXPECT_EQ(calls, 0);

  bool first = false, second = false;
  b->Transition(2.f, [&] { first = true; });
  w.Run(0.5f);
  c->Transition(1.f, [&] { second = true; });
  // B was still blending in when C was asked for, yet it counts as the outgoing camera.
  EXPECT_EQ(w.manager->CurrentTransition()->managedCameraOut.get(), b);
  w.Run(3.f);
  // Three seconds is longer than either blend, so a callback still due would have run by now. The
  // replaced one is dropped, not delayed.
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(w.brain->activeCamera(), c->RigCamera());
}

TEST(CameraManagerTest, UpdatingTheRunningBlendKeepsItsProgressByType) {
  struct Case {
    Transition::UpdateDurationTypes type;
    float duration;
    float expectDuration, expectTime;
  };
  // Each case changes a 2 s blend after 1 s, at half its length. An accepted duration keeps that
  // half: 0.1 gives a time of 0.05 and 3 gives 1.5. Longer refuses 0.1 because it is less than 2,
  // so duration and time stay at 2 and 1.
  const std::vector<Case> cases = {
      {Transition::UpdateDurationTypes::Shorter, 0.1f, 0.1f, 0.05f},
      {Transition::UpdateDurationTypes::Longer, 0.1f, 2.f, 1.f},
      {Transition::UpdateDurationTypes::Longer, 3.f, 3.f, 1.5f},
      {Transition::UpdateDurationTypes::Both, 4.f, 4.f, 2.f},
  };
  for (const Case& k : cases) {
    CameraWorld w;
    auto* a = w.AddCamera("A", {0.f, 0.f, 0.f});
    auto* b = w.AddCamera("B", {10.f, 0.f, 0.f});
    a->Transition(0.f);
    w.eng.Step(0.05f);
    bool done = false;
    b->Transition(2.f, [&] { done = true; });
    w.Run(1.f);
    w.manager->UpdateCurrentTransitionDuration(k.duration, k.type);
    engine::RigBlend* blend = w.brain->activeBlend();
    ASSERT_NE(blend, nullptr);
    EXPECT_NEAR(blend->duration, k.expectDuration, 1e-4f);
    EXPECT_NEAR(blend->timeInBlend, k.expectTime, 1e-4f);
    // The end callback follows the changed blend.
    w.Run(k.expectDuration - k.expectTime + 0.1f);
    EXPECT_TRUE(done);
  }
}

TEST(CameraManagerTest, DurationFromSpeedAndRefusedSpeeds) {
  CameraWorld w;
  auto* a = w.AddCamera("A", {0.f, 0.f, 20.f});
  // The distance from the main camera to A is 20, and at speed 5 that takes 4 seconds. The last
  // argument is an upper limit, so 1 cuts the result to 1.
  EXPECT_FLOAT_EQ(w.manager->DurationFromSpeed(*a, 5.f, std::numeric_limits<float>::infinity()), 4.f);
  EXPECT_FLOAT_EQ(w.manager->DurationFromSpeed(*a, 5.f, 1.f), 1.f);
  engine::LogCapture logs;
  for (float speed : {0.f, -2.f}) {
    a->TransitionBySpeed(speed);
    // Zero and negative speeds give no usable duration. They log an error each and leave the
    // manager without a current camera.
    EXPECT_EQ(w.manager->CurrentManagedCamera(), nullptr);
  }
  EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
  a->TransitionBySpeed(5.f);
  EXPECT_FLOAT_EQ(w.manager->CurrentTransition()->duration, 4.f);
}

TEST(CameraManagerTest, LookupsByNameTakeTheLastRegisteredAndLogMisses) {
  CameraWorld w;
  w.AddCamera("Sphere", {});
  auto* second = w.AddCamera("Sphere", {});
  EXPECT_EQ(w.manager->GetManagedCamera("Sphere"), second);
  engine::LogCapture logs;
  EXPECT_EQ(w.manager->GetManagedCamera("Cube"), nullptr);
  // An index past the end gives null and a log line, like an unknown name.
  EXPECT_EQ(w.manager->GetManagedCamera(7), nullptr);
  EXPECT_EQ(logs.Texts(engine::LogType::Error),
            (std::vector<std::string>{"Unable to find camera Cube!", "Unable to find camera at index 7!"}));
}

TEST(CameraManagerTest, ZeroShakeGivesExactlyTheCamerasOwnView) {
  CameraWorld w;
  w.camera->transform()->SetPosition({1.f, 2.f, 3.f});
  const engine::Matrix4x4 own = w.camera->worldToCameraMatrix();
  w.manager->ShakePlay(Shake::SmoothTypes::Constant, Shake::NoiseTypes::Perlin, Vector3(0.f), Vector3(0.f), 1.f);
  w.eng.Step(0.05f);
  EXPECT_EQ(CameraManager::ShakeCount(), 1u);
  // Compared exactly, without a tolerance: a shake with zero extents may not change any element,
  // not even by rounding.
  EXPECT_EQ(w.camera->worldToCameraMatrix(), own);
}

TEST(CameraManagerTest, ShakesMoveTheViewAndTheLaterOneComesFirstInTheProduct) {
  CameraWorld w;
  // Taken before any shake is playing, so it serves as the undisturbed view for the product and
  // for the final check.
  const engine::Matrix4x4 own = w.camera->worldToCameraMatrix();
  auto first = w.manager->ShakePlay(Shake::SmoothTypes::Constant, Shake::NoiseTypes::Sin, Vector3(1.f), Vector3(0.f), 3.f);
  auto second = w.manager->ShakePlay(Shake::SmoothTypes::Constant, Shake::NoiseTypes::Sin, Vector3(0.f), Vector3(20.f), 2.f);
  w.eng.Step(0.05f);
  // Matrix products depend on order, so a move and a rotation are used: swapping the two shakes
  // would generally give another result.
  const engine::Matrix4x4 expected = second->ComputeMatrix() * first->ComputeMatrix() * own;
  const engine::Matrix4x4 got = w.camera->worldToCameraMatrix();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(got[c][r], expected[c][r], 1e-5f);
  EXPECT_NE(got, own);
  w.manager->ShakeStopAll(true);
  w.eng.Step(0.05f);
  EXPECT_EQ(CameraManager::ShakeCount(), 0u);
  // The shakes are gone after the first step. The view is compared after one more frame has run
  // without them.
  w.eng.Step(0.05f);
  EXPECT_EQ(w.camera->worldToCameraMatrix(), own);
}

}  // namespace
