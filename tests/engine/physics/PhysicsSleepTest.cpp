// Still kinematic bodies and static colliders sleep and wake when moved; the world syncs only
// what changed since its last sync. Neither may change what the game hears or finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vector3;
using Log = std::vector<std::string>;

class TriggerLog : public engine::Behaviour {
  GM_OBJECT(TriggerLog, engine::Behaviour)
 public:
  Log* out = nullptr;
  void Note(const char* what, const engine::Collider& other) {
    if (out) out->push_back(gameObject()->name() + "." + what + ":" + other.gameObject()->name());
  }
  void OnTriggerEnter(engine::Collider& c) override { Note("Enter", c); }
  void OnTriggerStay(engine::Collider& c) override { Note("Stay", c); }
  void OnTriggerExit(engine::Collider& c) override { Note("Exit", c); }
};
GM_REGISTER(TriggerLog, "Tests.Physics.TriggerLog") {}

constexpr double kStep = 0.02;

struct World {
  engine::Engine eng;
  Log log;

  engine::BoxCollider* Zone(const char* name, Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    go->AddComponent<TriggerLog>()->out = &log;
    return box;
  }
  engine::Rigidbody* Mover(const char* name, Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    return rb;
  }
  engine::BoxCollider* Wall(Vector3 at) {
    auto* go = engine::GameObject::Create("Wall");
    go->transform()->SetPosition(at);
    return go->AddComponent<engine::BoxCollider>();
  }
  Log Step() {
    log.clear();
    eng.Step(kStep);
    return log;
  }
  engine::PhysicsWorld& physics() { return engine::PhysicsWorld::Get(); }
};

bool Hits(Vector3 from, Vector3 dir, float length, int mask = ~0) {
  engine::RaycastHit hit;
  return engine::Physics::Raycast(from, dir, hit, length, mask);
}

TEST(PhysicsSleepTest, StillBodiesSleepAfterAWholeStillStepAndWakeWhenMoved) {
  World w;
  auto* zone = w.Zone("Z", {0, 0, 0});
  auto* mover = w.Mover("M", {-5, 0, 0});
  struct Row {
    const char* what;
    bool move;
    Vector3 to;
    bool bodyAsleep, zoneAsleep;
  };
  // Both come in awake; a step without a move saves their still state, the next one sleeps.
  const std::vector<Row> rows = {
      {"first step", false, {}, false, false},
      {"still once", false, {}, false, false},
      {"still twice", false, {}, true, true},
      {"moved", true, {0, 0, 0}, false, true},
      {"still once more", false, {}, false, true},
      {"asleep again", false, {}, true, true},
      {"woken by hand", false, {}, false, true},
  };
  for (const Row& r : rows) {
    if (r.move) mover->MovePosition(r.to);
    if (std::string(r.what) == "woken by hand") mover->WakeUp();
    w.Step();
    EXPECT_EQ(mover->IsSleeping(), r.bodyAsleep) << r.what;
    EXPECT_EQ(w.physics().IsSleeping(*zone), r.zoneAsleep) << r.what;
  }
  zone->transform()->SetPosition({0, 0, 0.1f});  // a static collider's transform wakes it
  w.Step();
  EXPECT_FALSE(w.physics().IsSleeping(*zone));
}

// Overlaps go on being heard while both sides sleep, and end when one of them moves away.
TEST(PhysicsSleepTest, SleepingPairsKeepTheirTriggerEventsStepForStep) {
  World w;
  w.Zone("Z", {0, 0, 0});
  auto* mover = w.Mover("M", {0, 0, 0});
  EXPECT_EQ(w.Step(), (Log{"Z.Enter:M"}));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.Step(), (Log{"Z.Stay:M"})) << i;
  ASSERT_TRUE(mover->IsSleeping());
  mover->MovePosition({5, 0, 0});
  EXPECT_EQ(w.Step(), (Log{"Z.Exit:M"}));
  EXPECT_EQ(w.Step(), Log{});
  mover->transform()->SetPosition({0.5f, 0, 0});  // straight through the transform
  EXPECT_EQ(w.Step(), (Log{"Z.Enter:M"}));
}

// What a query sees follows every kind of change, even where user code cleared the
// transform's changed flag, and a sync looks only at what changed.
TEST(PhysicsSleepTest, QueriesFollowChangesAndSyncOnlyWhatChanged) {
  World w;
  std::vector<engine::BoxCollider*> walls;
  for (int i = 0; i < 50; ++i) walls.push_back(w.Wall({static_cast<float>(i) * 3.f, 0, 10}));
  engine::BoxCollider* probe = walls[0];
  for (int i = 0; i < 3; ++i) w.Step();
  const Vector3 down(0, -1, 0);

  struct Row {
    const char* what;
    void (*change)(engine::BoxCollider&);
    bool hitAtNewPlace;
    int mask;
  };
  const std::vector<Row> rows = {
      {"moved", [](engine::BoxCollider& b) { b.transform()->SetPosition({0, 0, -10}); }, true, ~0},
      {"moved, flag cleared",
       [](engine::BoxCollider& b) {
         b.transform()->SetPosition({0, 0, -20});
         b.transform()->SetHasChanged(false);
       },
       true, ~0},
      {"layer", [](engine::BoxCollider& b) { b.gameObject()->SetLayer(5); }, false, 1},
      {"shrunk", [](engine::BoxCollider& b) { b.SetSize({0.1f, 0.1f, 0.1f}); }, false, ~0},
  };
  for (const Row& r : rows) {
    r.change(*probe);
    const Vector3 at = probe->transform()->position();
    // A ray down onto the box, 0.3 from its centre: inside a 1 m box, outside a 0.1 m one.
    EXPECT_EQ(Hits(at + Vector3(0.3f, 5, 0), down, 10, r.mask), r.hitAtNewPlace) << r.what;
    EXPECT_LE(w.physics().lastSyncVisits(), 2u) << r.what;
    // Nothing changed since: the next query looks at nothing.
    EXPECT_EQ(Hits(at + Vector3(0.3f, 5, 0), down, 10, r.mask), r.hitAtNewPlace) << r.what;
    EXPECT_EQ(w.physics().lastSyncVisits(), 0u) << r.what;
  }
  probe->SetIsTrigger(true);  // a trigger is passed over when queries ignore triggers
  EXPECT_FALSE(engine::Physics::Raycast(probe->transform()->position() + Vector3(0, 5, 0), down, 10, ~0,
                                        engine::QueryTriggerInteraction::Ignore));
}

}  // namespace
