// The camera rig's kinds: what each films, alone and through the brain.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/RigBlendListCamera.h"
#include "engine/render/rig/RigBrain.h"
#include "engine/render/rig/RigClearShotCamera.h"
#include "engine/render/rig/RigFreeLookCamera.h"
#include "engine/render/rig/RigMixingCamera.h"
#include "engine/render/rig/RigStateDrivenCamera.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Creates an object and adds the component last, once the parent and position are set. Groups are
// still at the origin when their children are made here, so a child's position reads the same from
// the group or from the world.
template <class T>
T* Make(const std::string& name, Transform* parent = nullptr, Vector3 at = Vector3(0.f)) {
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform()->SetParent(parent, false);
  go->transform()->SetPosition(at);
  return go->AddComponent<T>();
}

// A pose looks along its own +Z axis, so turning that axis by the rotation gives the direction
// being filmed.
Vector3 Forward(const RigPose& p) { return Quat::Rotate(p.rotation, {0.f, 0.f, 1.f}); }

TEST(RigCameraKindsTest, FreeLookOrbitsItsTargetBetweenItsThreeOrbits) {
  Engine eng;
  Transform* target = GameObject::Create("Target")->transform();
  target->SetPosition({5.f, 1.f, 5.f});
  auto* cam = Make<RigFreeLookCamera>("FreeLook");
  cam->follow = target;
  // The y values 0, 0.5 and 1 land on the low, middle and high orbits. 0.25 lies halfway between
  // the first two: height (0.4 + 2.5) / 2 = 1.45 and radius (1.3 + 3) / 2 = 2.15.
  struct Case {
    float x, y, height, radius;
  } cases[] = {{0.f, 0.5f, 2.5f, 3.f}, {90.f, 1.f, 4.5f, 1.75f}, {180.f, 0.f, 0.4f, 1.3f}, {45.f, 0.25f, 1.45f, 2.15f}};
  for (const Case& c : cases) {
    cam->xAxisValue = c.x;
    cam->yAxisValue = c.y;
    const RigPose p = cam->UpdatePose(0.f);
    const Vector3 offset = p.position - target->position();
    EXPECT_NEAR(offset.y, c.height, 1e-4f) << c.y;
    // The radius is measured in the horizontal plane only; the height was checked apart from it.
    EXPECT_NEAR(std::hypot(offset.x, offset.z), c.radius, 1e-4f) << c.y;
    EXPECT_GT(glm::dot(Forward(p), glm::normalize(-offset)), 0.9999f) << "looks at the target";
  }
  cam->xAxisValue = 0.f;
  cam->yAxisValue = 0.5f;
  // The target's z of 5 less the middle orbit's radius of 3 gives 2.
  EXPECT_NEAR(cam->UpdatePose(0.f).position.z, 2.f, 1e-4f) << "heading 0 sits behind the target";
}

TEST(RigCameraKindsTest, GroupChildrenAreLeftOutOfTheBrainsChoice) {
  Engine eng;
  auto* main = Make<Camera>("Main");
  auto* brain = main->gameObject()->AddComponent<RigBrain>();
  // With a cut the main camera takes the new pose within one step, so the position checked at the
  // end is not partway through a blend.
  brain->defaultBlend.style = RigBlendStyle::Cut;
  auto* group = Make<RigClearShotCamera>("Group");
  group->priority = 5;
  auto* inside = Make<RigVirtualCamera>("Inside", group->transform(), {0.f, 0.f, -3.f});
  inside->priority = 100;
  auto* plain = Make<RigVirtualCamera>("Plain", nullptr, {9.f, 0.f, 0.f});
  plain->priority = 10;
  eng.Step(1.0 / 60.0);
  EXPECT_EQ(brain->activeCamera(), plain) << "the group's 5 counts, not its child's 100";
  // Now below the group's 5, so the group wins on its own priority and then picks its child.
  plain->priority = 1;
  eng.Step(1.0 / 60.0);
  EXPECT_EQ(brain->activeCamera(), group);
  EXPECT_EQ(group->liveChild(), inside);
  EXPECT_NEAR(main->transform()->position().z, -3.f, 1e-4f) << "the main camera films through the child";
}

TEST(RigCameraKindsTest, ClearShotPrefersAChildThatSeesItsTarget) {
  Engine eng;
  auto* target = GameObject::Create("Target");
  target->AddComponent<BoxCollider>();  // its own collider never hides it
  auto* group = Make<RigClearShotCamera>("ClearShot");
  group->defaultBlend.style = RigBlendStyle::Linear;
  group->defaultBlend.duration = 1.f;
  auto* high = Make<RigVirtualCamera>("High", group->transform(), {0.f, 0.f, -5.f});
  high->priority = 20;
  high->lookAt = target->transform();
  auto* low = Make<RigVirtualCamera>("Low", group->transform(), {5.f, 0.f, 0.f});
  low->priority = 1;
  low->lookAt = target->transform();
  eng.Step(1.0 / 60.0);
  group->UpdatePose(0.f);
  EXPECT_EQ(group->liveChild(), high);

  // A wall between the high camera and the target.
  auto* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0.f, 0.f, -2.5f});
  // The wall spans x from -2 to 2 and z from -2.75 to -2.25, so it crosses the high camera's line
  // along z. The low camera looks along x at z = 0 and misses it.
  wall->AddComponent<BoxCollider>()->SetSize({4.f, 4.f, 0.5f});
  eng.Step(1.0 / 60.0);
  EXPECT_FALSE(group->SeesItsTarget(*high));
  EXPECT_TRUE(group->SeesItsTarget(*low));
  // A zero time step lets the group choose again without moving the blend on, so the next calls
  // measure the blend from its start.
  group->UpdatePose(0.f);
  EXPECT_EQ(group->liveChild(), low);
  EXPECT_TRUE(group->IsBlending()) << "a change of child blends";
  const RigPose half = group->UpdatePose(0.5f);
  EXPECT_GT(half.position.x, 0.f);
  EXPECT_LT(half.position.x, 5.f);
  // 0.5 + 0.6 = 1.1 s is past the blend's 1 s, so the pose is the low camera's own.
  EXPECT_NEAR(group->UpdatePose(0.6f).position.x, 5.f, 1e-4f) << "the blend has ended";

  wall->SetActive(false);
  eng.Step(1.0 / 60.0);
  group->UpdatePose(0.f);
  // Sight comes before priority: the low camera was live only while the high one was blocked, and
  // 20 beats 1 once both see the target.
  EXPECT_EQ(group->liveChild(), high) << "the shot is clear again";
}

TEST(RigCameraKindsTest, MixingFilmsTheWeightedMeanOfItsChildren) {
  Engine eng;
  auto* mix = Make<RigMixingCamera>("Mix");
  auto* a = Make<RigVirtualCamera>("A", mix->transform(), {0.f, 0.f, 0.f});
  auto* b = Make<RigVirtualCamera>("B", mix->transform(), {10.f, 0.f, 0.f});
  a->lens.fieldOfView = 40.f;
  b->lens.fieldOfView = 80.f;
  b->transform()->SetRotation(Quat::Euler(0.f, 90.f, 0.f));
  // Weights match the children in order. The shares are 1/4 and 3/4: x is 0.75 * 10 = 7.5, the
  // field of view (40 + 3 * 80) / 4 = 70, and the turn 0.75 * 90 = 67.5 degrees.
  mix->weights = {1.f, 3.f};
  RigPose p = mix->UpdatePose(0.f);
  EXPECT_NEAR(p.position.x, 7.5f, 1e-4f);
  EXPECT_NEAR(p.lens.fieldOfView, 70.f, 1e-4f);
  EXPECT_NEAR(Quat::Angle(p.rotation, Quat::Euler(0.f, 67.5f, 0.f)), 0.f, 0.05f);
  // A negative weight must not count: dividing by the sum of -2 would hand B a full share of 1.
  mix->weights = {0.f, -2.f};
  // Moved off the origin so that falling back to the group's own pose cannot be mistaken for a
  // zeroed one.
  mix->transform()->SetPosition({3.f, 3.f, 3.f});
  p = mix->UpdatePose(0.f);
  EXPECT_EQ(p.position, Vector3(3.f, 3.f, 3.f)) << "no weight: its own pose";
  (void)a;
}

TEST(RigCameraKindsTest, StateDrivenFollowsTheAnimatorsState) {
  Engine eng;
  auto* animator = GameObject::Create("Robot")->AddComponent<Animator>();
  auto* cam = Make<RigStateDrivenCamera>("ByState");
  auto* idle = Make<RigVirtualCamera>("Idle", cam->transform(), {1.f, 0.f, 0.f});
  auto* run = Make<RigVirtualCamera>("Run", cam->transform(), {2.f, 0.f, 0.f});
  cam->animatedTarget = animator;
  // Each entry pairs a state name with a child index. Run comes first on purpose of the check
  // below: with no state the first child is expected, not the first entry's. Index 7 is out of
  // range, as there are two children.
  cam->instructions = {{"Run", 1}, {"Idle", 0}, {"Jump", 7}};
  cam->UpdatePose(0.f);
  EXPECT_EQ(cam->liveChild(), idle) << "no state yet: the first child";
  animator->Play("Run");
  cam->UpdatePose(0.f);
  EXPECT_EQ(cam->liveChild(), run);
  animator->Play("Jump");  // an instruction naming a child that is not there
  cam->UpdatePose(0.f);
  // Falls back to the first child rather than staying on Run, which was live until now.
  EXPECT_EQ(cam->liveChild(), idle);
}

TEST(RigCameraKindsTest, BlendListStepsThroughItsCamerasAndMayLoop) {
  for (bool loop : {false, true}) {
    Engine eng;
    auto* list = Make<RigBlendListCamera>("List");
    auto* a = Make<RigVirtualCamera>("A", list->transform(), {1.f, 0.f, 0.f});
    auto* b = Make<RigVirtualCamera>("B", list->transform(), {2.f, 0.f, 0.f});
    RigBlendListInstruction first, second;
    first.camera = 0;
    first.hold = 1.f;
    first.blend.style = RigBlendStyle::Cut;
    second.camera = 1;
    second.hold = 1.f;
    second.blend.style = RigBlendStyle::Cut;
    list->instructions = {first, second};
    list->loop = loop;
    // The calls add up to 0, 0.5, 1.25 and 2.25 s. Each camera holds for 1 s and cuts take no
    // time, so the second is due at 1.25 s; at 2.25 s a looping list is 0.25 s into its second
    // round.
    list->UpdatePose(0.f);
    EXPECT_EQ(list->liveChild(), a);
    list->UpdatePose(0.5f);
    EXPECT_EQ(list->liveChild(), a);
    list->UpdatePose(0.75f);
    EXPECT_EQ(list->liveChild(), b);
    list->UpdatePose(1.f);
    EXPECT_EQ(list->liveChild(), loop ? a : b) << (loop ? "looped" : "stays on the last");
    // Takes a time since the start and returns the index of the step. 1e9 is a whole number of 2 s
    // rounds, so looping gives step 0, while without looping the last step holds for good.
    EXPECT_EQ(list->StepAt(1e9f), loop ? 0 : 1);
  }
}

}  // namespace
