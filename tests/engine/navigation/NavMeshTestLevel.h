#pragma once
#include "engine/navigation/NavMeshSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace navtest {

inline engine::NavMeshSource* AddBox(const char* name, engine::Vector3 center, engine::Vector3 size, bool walkable) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(center);
  auto* source = go->AddComponent<engine::NavMeshSource>();
  source->size = size;
  source->walkable = walkable;
  return source;
}

// A 20 x 20 floor (top at y 0) split by a wall along x = 0 that leaves a gap for z > 6,
// and a separate 6 x 6 island at x = 30.
inline void BuildLevel() {
  AddBox("Floor", {0.f, -0.1f, 0.f}, {20.f, 0.2f, 20.f}, true);
  AddBox("Wall", {0.f, 1.f, -2.f}, {0.5f, 2.f, 16.f}, false);
  AddBox("Island", {30.f, -0.1f, 0.f}, {6.f, 0.2f, 6.f}, true);
}

}  // namespace navtest
