#pragma once
// Zones and a walking user for the use-zone tests: one physics step per frame, the user on
// a kinematic body moved where the test says.
#include "../GameTestKit.h"
#include "_Game/Zones/AttackUseZone.h"
#include "_Game/Zones/AttackZone.h"
#include "_Game/Zones/Usable.h"
#include "_Game/Zones/User.h"
#include "_Game/Zones/ZoneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace gmtest {

inline constexpr double kFrame = 0.02;  // one physics step per frame

template <class U = Usable>
U* MakeZone(const std::string& name, engine::Vector3 at, bool delayed, float delayTime = 2.f, bool onceOnly = false,
            engine::Transform* parent = nullptr) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetPosition(at);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(engine::Vector3(2.f, 2.f, 2.f));
  box->SetIsTrigger(true);
  auto* zone = go->AddComponent<U>();
  zone->IsDelayed = delayed;
  zone->DelayTime = delayTime;
  zone->_onceOnly = onceOnly;
  return zone;
}

struct Walker {
  engine::Ref<engine::Rigidbody> body;
  engine::Ref<User> user;

  explicit Walker(engine::Vector3 at = engine::Vector3(-20.f, 0.f, 0.f), engine::GameObject* go = nullptr) {
    if (!go) go = engine::GameObject::Create("Walker");
    go->transform()->SetPosition(at);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    engine::GameObject* trigger = engine::GameObject::Create("User", go->transform());
    trigger->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    user = trigger->AddComponent<User>();
    body = rb;
  }
  void MoveTo(engine::Vector3 at) {
    body->transform()->SetPosition(at);
    body->MovePosition(at);
  }
};

// Steps whole frames until the clock reaches `time`.
inline void RunUntil(engine::Engine& eng, float time) {
  while (engine::Time::time() < time - 1e-4f) eng.Step(kFrame);
}

}  // namespace gmtest

namespace gmtest {

// An enemy squad with its attack zone (marker and a 1-second hold disc in front of it), the
// player walking, and a zone manager.
struct ZoneLevel {
  Level level;
  engine::Ref<Squad> enemy;
  engine::Ref<AttackZone> zone;
  engine::Ref<AttackUseZone> useZone;
  engine::Ref<ZoneManager> manager;
  Walker walker;

  explicit ZoneLevel(engine::Vector3 enemyAt = engine::Vector3(0.f, 0.f, 6.f))
      : walker(engine::Vector3(0.f), level.player->gameObject()) {
    level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .actions = {Rifle(100.f, 1)}}));
    level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 10, .actions = {}}));
    manager = engine::GameObject::Create("ZoneManager")->AddComponent<ZoneManager>();
    enemy = MakeSquad("Enemy", Factions::Enemy, enemyAt);
    engine::GameObject* zoneGo = engine::GameObject::Create("AttackZone", enemy->transform());
    zoneGo->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, -3.f));
    engine::GameObject* marker = engine::GameObject::Create("Marker", zoneGo->transform());
    useZone = MakeZone<AttackUseZone>("UseZone", zoneGo->transform()->position(), true, 1.f, false, zoneGo->transform());
    engine::GameObject* arc = engine::GameObject::Create("Arc", useZone->transform());
    useZone->_discs.emplace_back(arc->AddComponent<engine::Disc>());
    // Wired before the zone wakes, as the editor would.
    zoneGo->SetActive(false);
    zone = zoneGo->AddComponent<AttackZone>();
    zone->Squad = enemy.get();
    zone->_zone = marker;
    zone->_useZone = useZone.get();
    zoneGo->SetActive(true);
  }
  engine::Vector3 UseZoneAt() const { return zone->transform()->position(); }
  bool BarsShown() const {
    for (Robot* r : enemy->GetAliveRobots())
      if (!r->Health->Bar() || !r->Health->Bar()->IsShowing()) return false;
    return !enemy->GetAliveRobots().empty();
  }
  bool Registered() const {
    for (const auto& z : manager->AttackZones())
      if (z.get() == zone.get()) return true;
    return false;
  }
};

}  // namespace gmtest
