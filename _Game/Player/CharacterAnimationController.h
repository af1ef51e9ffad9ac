#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Animator.h"

namespace Gravelmarch {

class CombatManager;
class Usable;
class User;
class WalkController;

// Feeds the player's animation: its walking speed after each walk step, a charge when a fight
// starts, and a use when the player uses a pay zone.
class CharacterAnimationController : public engine::Behaviour {
  GM_OBJECT(CharacterAnimationController, engine::Behaviour)
 public:
  static constexpr const char* SPEED = "Speed";
  static constexpr const char* CHARGE = "Charge";
  static constexpr const char* USE = "Use";
  static constexpr const char* kPayZoneType = "Gravelmarch.PayZone";

  engine::Ref<engine::Animator> _animator;
  engine::Ref<Gravelmarch::WalkController> _walkController;
  engine::Ref<Gravelmarch::User> _user;

  void Start() override;
  void OnDestroy() override;

  // The zone is a pay zone or a kind of one.
  static bool IsPayZone(const Usable* zone);

 private:
  engine::EventToken moveDone_ = 0, combat_ = 0, used_ = 0;
  engine::Ref<CombatManager> combat_manager_;
};

}  // namespace Gravelmarch
