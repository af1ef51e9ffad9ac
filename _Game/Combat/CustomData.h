/*
 * Bundles one presentation request together with its targets and an optional callback, and names
 * the list and callback types the other combat classes share. Targets are held as references, so a
 * reader must expect some that no longer resolve.
 */
#pragma once
#include <functional>
#include <vector>

#include "_Game/Robots/Targetable.h"
#include "engine/math/Types.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

using TargetList = std::vector<engine::Ref<Targetable>>;
using DelayedAction = std::function<void(const TargetList&)>;

// What a weapon action asks its robot's presentation to show; copied into each receiver.
struct CustomData {
  enum class Modes : int {
    None = 0, Muzzle = 1, Target = 2, Projectile = 3, AoeProjectile = 4, Engage = 5, Back = 6,
    SpecialProjectiles = 7, SpecialMuzzle = 8,
  };

  Modes Mode = Modes::None;
  engine::Ref<engine::GameObject> Prefab;
  TargetList Targets;
  engine::Vector3 Offset{0.f};
  DelayedAction DelayedActions;
  float CustomDuration = 0.f;
  int Index = 0;
  float Delay = 0.f;

  CustomData() = default;
  // Serves every call with three to six arguments, since the other overload has no defaults; a
  // seventh argument picks by type, callback here, duration there. CustomDuration stays 0.
  CustomData(Modes mode, engine::Ref<engine::GameObject> prefab, engine::Vector3 offset, int index = 0,
             float delay = 0.f, TargetList targets = {}, DelayedAction delayed = {})
      : Mode(mode), Prefab(prefab), Targets(std::move(targets)), Offset(offset), DelayedActions(std::move(delayed)),
        Index(index), Delay(delay) {}
  // Leaves DelayedActions empty; calling an empty std::function throws, so test it first.
  CustomData(Modes mode, engine::Ref<engine::GameObject> prefab, engine::Vector3 offset, int index, float delay,
             TargetList targets, float customDuration)
      : Mode(mode), Prefab(prefab), Targets(std::move(targets)), Offset(offset), CustomDuration(customDuration),
        Index(index), Delay(delay) {}

  bool HasPrefab() const { return static_cast<bool>(Prefab); }
  bool HasDelay() const { return Delay > 0.f; }
  // Mean of the live targets' positions; the origin for none.
  engine::Vector3 AveragePoint() const;
};

}  // namespace Gravelmarch
