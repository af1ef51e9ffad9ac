// One physics step of 200 moving kinematic bodies among 50 triggers: through the engine
// (components, transform sync, contact events) beside the same scene in raw Bullet calls.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

namespace {

// Both benchmarks build their scene from these constants and the placement functions below, so a
// change here keeps them comparable.
constexpr int kBodies = 200;
constexpr int kTriggers = 50;
constexpr float kDt = 0.02f;

// Rows of ten, 4 m apart: trigger 23 stands at x = 12, z = 8.
engine::Vector3 TriggerAt(int i) { return {static_cast<float>(i % 10) * 4.f, 0.f, static_cast<float>(i / 10) * 4.f}; }
engine::Vector3 BodyBase(int i) { return {static_cast<float>(i % 20) * 2.f, 0.f, static_cast<float>(i / 20) * 2.f}; }
// Each body circles its base at a radius of 1.5 m, with its index as the phase in radians, so
// bodies keep entering and leaving triggers at different times.
engine::Vector3 BodyAt(int i, float t) {
  const engine::Vector3 b = BodyBase(i);
  return {b.x + 1.5f * std::sin(t + i), 0.f, b.z + 1.5f * std::cos(t + i)};
}

void BM_PhysicsStep_Engine(benchmark::State& state) {
  engine::Engine eng;
  for (int i = 0; i < kTriggers; ++i) {
    auto* go = engine::GameObject::Create("Trigger");
    go->transform()->SetPosition(TriggerAt(i));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
  }
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < kBodies; ++i) {
    auto* go = engine::GameObject::Create("Body");
    go->transform()->SetPosition(BodyAt(i, 0));
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    bodies.push_back(rb);
  }
  auto& world = engine::PhysicsWorld::Get();
  // A first step off the clock, so that the cost of taking in the new scene does not count.
  world.FixedStep(kDt);
  float t = 0;
  for (auto _ : state) {
    t += kDt;
    for (int i = 0; i < kBodies; ++i) bodies[i]->MovePosition(BodyAt(i, t));
    world.FixedStep(kDt);
  }
}
BENCHMARK(BM_PhysicsStep_Engine)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep_RawBullet(benchmark::State& state) {
  // The world keeps pointers to these four, so they are declared before it and outlive it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  // Each side is added with its own group and the other's as mask, so body-body and
  // trigger-trigger pairs are dropped before any contact is computed.
  constexpr int kBodyGroup = 1 << 6, kTriggerGroup = 1 << 7;  // only body-trigger pairs

  // Bullet takes half extents, so this is the same 2 m cube as SetSize({2, 2, 2}) in the engine
  // scene.
  btBoxShape box(btVector3(1, 1, 1));
  std::vector<std::unique_ptr<btCollisionObject>> triggers;
  for (int i = 0; i < kTriggers; ++i) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&box);
    // Contacts are still found but push nothing, which is how a trigger behaves.
    o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
    const auto p = TriggerAt(i);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    world.addCollisionObject(o.get(), kTriggerGroup, kBodyGroup);
    triggers.push_back(std::move(o));
  }
  btSphereShape sphere(0.4f);
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < kBodies; ++i) {
    // Zero mass, and no motion state, so the transform set directly on the body is the one Bullet
    // uses.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &sphere);
    auto b = std::make_unique<btRigidBody>(info);
    b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    const auto p = BodyAt(i, 0);
    b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    world.addRigidBody(b.get(), kBodyGroup, kTriggerGroup);
    // Keeps the body awake, as is usual in Bullet for kinematic bodies moved by hand.
    b->setActivationState(DISABLE_DEACTIVATION);
    bodies.push_back(std::move(b));
  }
  // With 0 substeps Bullet advances once by exactly kDt instead of dividing the time into its own
  // fixed steps. As in the engine version, the first step is not timed.
  world.stepSimulation(kDt, 0);
  float t = 0;
  for (auto _ : state) {
    t += kDt;
    for (int i = 0; i < kBodies; ++i) {
      const auto p = BodyAt(i, t);
      bodies[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    }
    world.stepSimulation(kDt, 0);
    // The overlaps an engine would turn into events.
    int overlaps = 0;
    // A manifold can hold points that are still apart, so a pair counts only if some point has a
    // distance of zero or less. The break counts it once, however many points touch.
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      auto* mf = dispatcher.getManifoldByIndexInternal(m);
      for (int p = 0; p < mf->getNumContacts(); ++p)
        if (mf->getContactPoint(p).getDistance() <= 0) {
          ++overlaps;
          break;
        }
    }
    benchmark::DoNotOptimize(overlaps);
  }
  // The world does not own its objects, and the vectors are destroyed before it, so everything is
  // taken out first; otherwise its destructor would reach freed objects.
  for (auto& b : bodies) world.removeRigidBody(b.get());
  for (auto& o : triggers) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_PhysicsStep_RawBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
