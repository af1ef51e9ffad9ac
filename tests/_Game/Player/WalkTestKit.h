#pragma once
// A walking world for the player tests: ground on the "Ground" layer, boxes on "Walls", and a
// player capsule (radius 0.5, height 2, feet at its position) with a kinematic body and a walk.
#include "_Game/Player/MoveReference.h"
#include "_Game/Player/WalkController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"

namespace walktest {

constexpr int kGround = 9;
constexpr int kWalls = 10;
constexpr int kBlock = 11;
constexpr double kStep = 0.02;

inline engine::BoxCollider* Box(const char* name, engine::Vector3 centre, engine::Vector3 size, int layer) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(centre);
  go->SetLayer(layer);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  return box;
}

struct WalkWorld {
  engine::Engine eng;
  engine::Ref<Gravelmarch::WalkController> walk;
  engine::Ref<engine::GameObject> player;

  explicit WalkWorld(bool withGround = true) {
    engine::GameObject::Create("MoveReference")->AddComponent<Gravelmarch::MoveReference>();
    if (withGround) Box("Ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}, kGround);
    player = engine::GameObject::Create("Player");
    auto* cap = player->AddComponent<engine::CapsuleCollider>();
    cap->SetRadius(0.5f);
    cap->SetHeight(2.f);
    cap->SetCenter({0.f, 1.f, 0.f});
    auto* rb = player->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    walk = player->AddComponent<Gravelmarch::WalkController>();
    walk->_walkMask = (1 << kGround) | (1 << kWalls);
    walk->_blockMask = 1 << kBlock;
    walk->_maxSpeed = 5.f;
    walk->_acceleration = 50.f;
    walk->SetIsEnabled(true);
  }

  engine::Vector3 position() const { return player->transform()->position(); }
  // One frame of exactly one physics step.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) eng.Step(kStep);
  }
};

}  // namespace walktest
