/*
 * Checks which contact callbacks the physics world sends, to whom and in what order, by stepping a
 * small scene and comparing the lines its listeners wrote. Listeners append to one shared log,
 * which is emptied before each step, so a comparison sees the events of that step alone. Changes
 * such as moves, layer switches or reparenting are made between steps and show up in the next one.
 * Where the order of the two sides is not fixed, the log is sorted before it is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vector3;

// Writes "<object>.<event>:<other>" for every contact callback it hears.
class ContactLog : public engine::Behaviour {
  GM_OBJECT(ContactLog, engine::Behaviour)
 public:
  // Borrowed from the scene, and set only after AddComponent returns. While it is null, events are
  // dropped.
  std::vector<std::string>* out = nullptr;
  void Note(const char* what, const engine::Collider& other) {
    if (out) out->push_back(gameObject()->name() + "." + what + ":" + other.gameObject()->name());
  }
  void OnTriggerEnter(engine::Collider& c) override { Note("TriggerEnter", c); }
  void OnTriggerStay(engine::Collider& c) override { Note("TriggerStay", c); }
  void OnTriggerExit(engine::Collider& c) override { Note("TriggerExit", c); }
  // Keeps the normal of the first contact point, or zero when the collision carries no points, so
  // that a test can check its direction afterwards.
  void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", *c.collider); lastNormal = c.contacts.empty() ? Vector3(0.f) : c.contacts[0].normal; }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", *c.collider); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider); }
  Vector3 lastNormal{0.f};
};
GM_REGISTER(ContactLog, "Tests.Physics.ContactLog") {}

constexpr double kStep = 0.02;  // one fixed step per frame

struct Scene {
  engine::Engine eng;
  // Listeners hold the address of this vector, so a Scene has to stay where it was built; a copy's
  // listeners would still write to the old log.
  std::vector<std::string> log;

  // A static trigger: it has no Rigidbody, so it hears only objects that bring a body of their
  // own.
  engine::GameObject* Zone(const char* name, Vector3 at, Vector3 size) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    go->AddComponent<ContactLog>()->out = &log;
    return go;
  }
  engine::GameObject* Mover(const char* name, Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    // Kinematic, so the body goes only where a test puts it and does not fall out of a zone
    // between steps.
    rb->SetIsKinematic(true);
    go->AddComponent<ContactLog>()->out = &log;
    return go;
  }
  // Runs one fixed step and returns a copy of what was heard, which stays valid when the next call
  // clears the log.
  std::vector<std::string> StepLog() {
    log.clear();
    eng.Step(kStep);
    return log;
  }
};

using Log = std::vector<std::string>;

// Which side of a pair hears first is not part of the contract.
Log Sorted(Log l) {
  std::sort(l.begin(), l.end());
  return l;
}

TEST(PhysicsWorldTest, TriggerEnterStayExitAcrossSteps) {
  Scene s;
  s.Zone("A", {0, 0, 0}, {2, 2, 2});
  s.Zone("B", {3, 0, 0}, {2, 2, 2});
  auto* mover = s.Mover("M", {-5, 0, 0});
  auto* rb = mover->GetComponent<engine::Rigidbody>();

  // A spans x from -1 to 1 and B from 2 to 4, and the mover reaches 0.25 to either side. Going
  // from 0.5 to 3 in one step therefore leaves A and enters B together. Staying at 9 must not
  // repeat the exit.
  struct Row {
    float x;
    Log expected;
  };
  // Exits of a step come before its enters: leaving A is heard before entering B.
  const std::vector<Row> rows = {
      {-5, {}},
      {0, {"A.TriggerEnter:M", "M.TriggerEnter:A"}},
      {0.5f, {"A.TriggerStay:M", "M.TriggerStay:A"}},
      {3, {"A.TriggerExit:M", "M.TriggerExit:A", "B.TriggerEnter:M", "M.TriggerEnter:B"}},
      {9, {"B.TriggerExit:M", "M.TriggerExit:B"}},
      {9, {}},
  };
  for (const auto& row : rows) {
    rb->MovePosition({row.x, 0, 0});
    EXPECT_EQ(s.StepLog(), row.expected) << "x=" << row.x;
  }
}

TEST(PhysicsWorldTest, DisablingDropsOverlapsSilentlyAndEnablingEntersAgain) {
  Scene s;
  auto* zone = s.Zone("Z", {0, 0, 0}, {2, 2, 2});
  auto* mover = s.Mover("M", {0, 0, 0});
  auto* trigger = zone->GetComponent<engine::BoxCollider>();

  EXPECT_EQ(s.StepLog(), (Log{"Z.TriggerEnter:M", "M.TriggerEnter:Z"}));
  trigger->SetEnabled(false);
  // The overlap is forgotten without an exit, which is why switching the collider on again below
  // gives an enter and not a stay, although nothing has moved.
  EXPECT_EQ(s.StepLog(), Log{});
  EXPECT_EQ(s.StepLog(), Log{});
  trigger->SetEnabled(true);
  EXPECT_EQ(Sorted(s.StepLog()), (Log{"M.TriggerEnter:Z", "Z.TriggerEnter:M"}));

  mover->SetActive(false);
  EXPECT_EQ(s.StepLog(), Log{});
  mover->SetActive(true);
  EXPECT_EQ(Sorted(s.StepLog()), (Log{"M.TriggerEnter:Z", "Z.TriggerEnter:M"}));
  EXPECT_EQ(Sorted(s.StepLog()), (Log{"M.TriggerStay:Z", "Z.TriggerStay:M"}));
}

// The wall's box sits right inside the zone, yet neither object has a Rigidbody, so the pair is
// not reported.
TEST(PhysicsWorldTest, StaticTriggersAndStaticCollidersNeverMeet) {
  Scene s;
  s.Zone("Z", {0, 0, 0}, {2, 2, 2});
  auto* wall = engine::GameObject::Create("W");
  wall->AddComponent<engine::BoxCollider>();
  wall->AddComponent<ContactLog>()->out = &s.log;
  EXPECT_EQ(s.StepLog(), Log{});
}

TEST(PhysicsWorldTest, LayerMatrixKeepsPairsApart) {
  Scene s;
  auto* zone = s.Zone("Z", {0, 0, 0}, {2, 2, 2});
  auto* mover = s.Mover("M", {0, 0, 0});
  zone->SetLayer(8);
  mover->SetLayer(9);
  engine::Physics::IgnoreLayerCollision(8, 9);
  EXPECT_EQ(s.StepLog(), Log{});
  // Passing false lifts the ban. The overlap was there all along but never counted as a contact,
  // so it starts with an enter.
  engine::Physics::IgnoreLayerCollision(8, 9, false);
  EXPECT_EQ(s.StepLog(), (Log{"Z.TriggerEnter:M", "M.TriggerEnter:Z"}));
}

TEST(PhysicsWorldTest, FallingBodyHitsGroundWithUpwardNormalThenLeaves) {
  Scene s;
  auto* ground = engine::GameObject::Create("G");
  // The box is 1 high and centred at -0.5, which puts its top at y = 0. A ball of radius 0.5 then
  // rests with its centre at 0.5, after falling half a unit from y = 1.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  ground->AddComponent<ContactLog>()->out = &s.log;
  auto* ball = engine::GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 1, 0});
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  ball->AddComponent<engine::Rigidbody>();
  auto* ballLog = ball->AddComponent<ContactLog>();
  ballLog->out = &s.log;

  Log all;
  for (int i = 0; i < 40; ++i)
    for (auto& e : s.StepLog()) all.push_back(e);
  // The entries read below need this many lines: an enter for both sides and at least one stay for
  // both. 40 steps of 0.02 s give the ball 0.8 s to land and settle.
  ASSERT_GE(all.size(), 4u);
  EXPECT_EQ(all[0], "G.CollisionEnter:Ball");
  EXPECT_EQ(all[1], "Ball.CollisionEnter:G");
  EXPECT_EQ(all.back(), "Ball.CollisionStay:G");
  // As the ball hears it, the normal points up, away from the ground and towards the ball.
  EXPECT_NEAR(ballLog->lastNormal.y, 1.f, 1e-3f);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);  // resting on the ground

  ball->transform()->SetPosition({0, 10, 0});  // a moved transform moves its body
  EXPECT_EQ(s.StepLog(), (Log{"G.CollisionExit:Ball", "Ball.CollisionExit:G"}));
  // The ball is free to fall again, so after one step it may be slightly below 10, but it must not
  // be back at the ground.
  EXPECT_GT(ball->transform()->position().y, 9.9f);
}

TEST(PhysicsWorldTest, BodiesComeAndGoAtRunTime) {
  Scene s;
  auto* zone = s.Zone("Z", {0, 0, 0}, {2, 2, 2});
  auto* mover = s.Mover("M", {0, 0, 0});
  EXPECT_EQ(s.StepLog().size(), 2u);
  // Destroy takes effect at the end of the frame, so the next step still reports the pair to both
  // sides.
  engine::Object::Destroy(mover);
  EXPECT_EQ(s.StepLog().size(), 2u);  // still there for this frame's step; freed at its end
  EXPECT_EQ(s.StepLog(), Log{});      // gone without an exit
  auto* world = engine::PhysicsWorld::Find();
  ASSERT_NE(world, nullptr);
  // The zone has a collider but no Rigidbody, so it counts among the colliders and not among the
  // bodies.
  EXPECT_EQ(world->bodyCount(), 0u);
  EXPECT_EQ(world->colliderCount(), 1u);
  s.Mover("N", {0, 0, 0});
  EXPECT_EQ(s.StepLog(), (Log{"Z.TriggerEnter:N", "N.TriggerEnter:Z"}));
  (void)zone;
}

// Who hears a pair is decided anew as components come and go and objects move between bodies.
TEST(PhysicsWorldTest, ListenersFollowComponentsAndParents) {
  // A collider belongs to the body above it in the tree, and an event goes both to the collider's
  // own object and to that body's object. The bodies have no colliders themselves, so the zone
  // names the child as the other side throughout.
  Scene s;
  s.Zone("Z", {0, 0, 0}, {2, 2, 2});
  auto body = [](const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return go;
  };
  auto* quiet = body("P1");
  auto* loud = body("P2");
  auto* loudLog = loud->AddComponent<ContactLog>();
  loudLog->out = &s.log;
  auto* child = engine::GameObject::Create("C", quiet->transform());
  child->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);

  struct Row {
    const char* what;
    std::function<void()> change;
    Log expected;
  };
  // Each change builds on the ones before it, so the order of the rows matters. The child stays at
  // the origin, and the contact therefore goes on as a stay while its listeners change.
  const std::vector<Row> rows = {
      {"under a silent body", [] {}, {"Z.TriggerEnter:C"}},
      {"moved under a listening body", [&] { child->transform()->SetParent(loud->transform()); },
       {"P2.TriggerStay:Z", "Z.TriggerStay:C"}},
      {"a listener of its own", [&] { child->AddComponent<ContactLog>()->out = &s.log; },
       {"C.TriggerStay:Z", "P2.TriggerStay:Z", "Z.TriggerStay:C"}},
      {"the body's listener gone", [&] { engine::Object::DestroyImmediate(loudLog); },
       {"C.TriggerStay:Z", "Z.TriggerStay:C"}},
      {"back under the silent body", [&] { child->transform()->SetParent(quiet->transform()); },
       {"C.TriggerStay:Z", "Z.TriggerStay:C"}},
  };
  for (const auto& row : rows) {
    row.change();
    EXPECT_EQ(Sorted(s.StepLog()), row.expected) << row.what;
  }
}

// Switches off the collider it enters.
class ZoneBreaker : public engine::Behaviour {
  GM_OBJECT(ZoneBreaker, engine::Behaviour)
 public:
  void OnTriggerEnter(engine::Collider& c) override { c.SetEnabled(false); }
};
GM_REGISTER(ZoneBreaker, "Tests.Physics.ZoneBreaker") {}

TEST(PhysicsWorldTest, ColliderSwitchedOffInACallbackHearsNoMore) {
  Scene s;
  s.Zone("Z", {0, 0, 0}, {2, 2, 2});
  // M's own log is added before the breaker and still records the enter that switches the zone
  // off.
  s.Mover("M", {0, 0, 0})->AddComponent<ZoneBreaker>();
  // N spans x from 0.25 to 0.75, well inside the zone, but the zone is already off when its turn
  // comes, so neither N nor the zone hears of that overlap. The next step is silent too, with no
  // exit for M.
  s.Mover("N", {0.5f, 0, 0});
  EXPECT_EQ(s.StepLog(), (Log{"Z.TriggerEnter:M", "M.TriggerEnter:Z"}));
  EXPECT_EQ(s.StepLog(), Log{});
}

}  // namespace
