/*
 * Moves a capsule character through small box worlds and checks walking, blocking, climbing,
 * pushes and jumps. TopDownWorld builds the ground and the character, and its Driver passes the
 * chosen input to the controller in every fixed update. A test sets the input, advances a number
 * of 0.02 s steps and compares the position with speed times time.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "_Game/Control/TopDownController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vector3;

// Calls Movement once per physics step with the input it is given.
class Driver : public engine::Behaviour {
  // The controller is used without a null check, so it must be assigned before the object becomes
  // active and fixed updates begin.
  GM_OBJECT(Driver, engine::Behaviour)
 public:
  engine::Vector2 input{0.f};
  engine::Ref<Control::TopDownController> controller;
  void FixedUpdate() override { controller->Movement(input); }
};
GM_REGISTER(Driver, "Tests.TopDownDriver") {}

// The default layers: the world on layer 0, climbable walls on 20, small objects on 21.
struct TopDownWorld {
  // Declared first so that the engine exists before the constructor body creates objects and
  // outlives the references below.
  engine::Engine eng;
  engine::Ref<Control::TopDownController> td;
  Driver* driver;
  TopDownWorld() {
    // Centre -0.5 and height 1 put the top of the ground at y = 0, where the character's feet are.
    Box("Ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}, 0);
    auto* go = engine::GameObject::Create("Character");
    // Kept inactive until the capsule, the speed and the driver are set, so the controller starts
    // with its final values.
    go->SetActive(false);
    auto* cap = go->AddComponent<engine::CapsuleCollider>();
    cap->SetRadius(0.5f);
    cap->SetHeight(2.f);
    // Half of the height of 2 lifts the capsule so that its lower end sits at the object's origin.
    // The object's y is therefore the height of the feet.
    cap->SetCenter({0.f, 1.f, 0.f});
    go->AddComponent<engine::Rigidbody>();
    td = go->AddComponent<Control::TopDownController>();
    td->_speed = 2.f;
    driver = go->AddComponent<Driver>();
    driver->controller = td.get();
    go->SetActive(true);
  }
  // No world is passed in, so the box goes to the current engine. Create it after the world it is
  // meant for and before another one is made.
  static engine::GameObject* Box(const char* name, Vector3 centre, Vector3 size, int layer) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(centre);
    go->SetLayer(layer);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
  }
  Vector3 position() const { return td->transform()->position(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) eng.Step(0.02);
  }
};

TEST(TopDownControllerTest, MovesOnItsDefaultLayersAlongTheReferenceAxes) {
  TopDownWorld w;
  auto* body = w.td->GetComponent<engine::Rigidbody>();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_TRUE(w.td->GetComponent<engine::CapsuleCollider>()->isTrigger());
  struct Row {
    engine::Vector2 input;
    Vector3 direction;
  };
  // x runs along the reference's forward, y along its left; diagonals at full speed, not more.
  const Row rows[] = {{{1.f, 0.f}, {0.f, 0.f, 1.f}}, {{0.f, 1.f}, {-1.f, 0.f, 0.f}}, {{1.f, 1.f}, {-0.7071f, 0.f, 0.7071f}}};
  for (const Row& row : rows) {
    const Vector3 before = w.position();
    w.driver->input = row.input;
    w.Steps(10);
    Vector3 moved = w.position() - before;
    moved.y = 0.f;
    // Ten steps of 0.02 s at speed 2 make 0.4 units. The diagonal gets 0.4 * 0.7071, about 0.283,
    // on each axis.
    EXPECT_NEAR(moved.x, row.direction.x * 2.f * 0.2f, 1e-3f);
    EXPECT_NEAR(moved.z, row.direction.z * 2.f * 0.2f, 1e-3f);
    EXPECT_TRUE(w.td->IsGrounded);
    EXPECT_NEAR(w.td->MoveSpeedPercent, 1.f, 1e-3f);
  }
}

TEST(TopDownControllerTest, WallsStopItClimbWallsCarryItUp) {
  TopDownWorld w;
  TopDownWorld::Box("Wall", {0.f, 1.f, 3.f}, {10.f, 2.f, 1.f}, 0);
  w.driver->input = {1.f, 0.f};
  w.Steps(100);
  // The wall's near face is at 3 - 0.5 = 2.5 and the capsule's radius is 0.5, so it stops at z =
  // 2. Without the wall, 100 steps would reach z = 4.
  EXPECT_LT(w.position().z, 2.01f);
  EXPECT_FALSE(w.td->IsClimbing);

  TopDownWorld c;
  // Layer 20 is added to the mask next to the ground's layer 0.
  c.td->_world = (1 << 0) | (1 << 20);
  TopDownWorld::Box("Climb", {0.f, 2.f, 3.f}, {10.f, 4.f, 1.f}, 20);
  c.driver->input = {1.f, 0.f};
  c.Steps(150);  // 50 steps to the wall, then half speed straight up
  EXPECT_TRUE(c.td->IsClimbing);
  // 50 steps of 0.04 reach z = 2, and the other 100 climb 0.02 each, so y ends near 2. The wall is
  // 4 high, so its top is not reached.
  EXPECT_NEAR(c.position().y, 100 * 0.5f * 2.f * 0.02f, 0.05f);
}

TEST(TopDownControllerTest, APushWithoutStunIsClearedAtOnceAndJumpsLeaveTheGround) {
  TopDownWorld w;
  w.td->SetForce({10.f, 0.f, 0.f}, 1.f, false);
  // Read before any step, so the force must already be gone when SetForce returns.
  EXPECT_EQ(w.td->ExternalForce, Vector3(0.f));
  int jumps = 0, landings = 0;
  w.td->OnStartJump.Subscribe([&] { ++jumps; });
  w.td->OnLanding.Subscribe([&] { ++landings; });
  w.td->Jump();
  w.Steps(1);
  EXPECT_EQ(jumps, 1);
  EXPECT_FALSE(w.td->IsGrounded);
  EXPECT_GT(w.position().y, 0.05f);
  w.Steps(200);
  EXPECT_TRUE(w.td->IsGrounded);
  // The character starts on the ground and the handler is attached before the first step, so the
  // count also shows that standing there at the start is not reported as a landing.
  EXPECT_EQ(landings, 1);
}

}  // namespace
