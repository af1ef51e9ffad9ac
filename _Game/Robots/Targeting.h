#pragma once
#include <vector>

#include "_Game/Robots/Targetable.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

class Robot;
class CombatManager;

// Holds a robot's current target during a fight and picks another when that one dies.
class Targeting : public engine::Behaviour {
  GM_OBJECT(Targeting, engine::Behaviour)
 public:
  enum class Types : int { Random = 0, Forgiving = 1, Share = 2 };

  engine::Ref<Gravelmarch::Robot> _robot;
  bool _canTarget = true;

  engine::Event<Targetable*> NewTarget;

  Targetable* Target() const { return _target.get(); }
  bool HasTarget() const { return static_cast<bool>(_target); }
  // Enemies take the healthiest robot; the player's spread over the least aimed at.
  Types Type() const;
  // Enemies choose anew at each of their turns.
  bool AlwaysRefresh() const;

  bool CanTarget() const { return _canTarget; }
  void SetCanTarget(bool value);
  void ForceTarget(Targetable* targetable);
  bool AcquireTarget();

  static Targetable* SelectTargetableRandom(const std::vector<Targetable*>& candidates);
  static Targetable* SelectTargetableForgiving(const std::vector<Targetable*>& candidates);
  static Targetable* SelectTargetableShare(const std::vector<Targetable*>& candidates);

  void OnDestroy() override;

 private:
  void SetTarget(Targetable* targetable);
  void LeaveTarget();
  void OnTargetDied();
  CombatManager* combatManager();

  engine::Ref<Targetable> _target;
  engine::Ref<Gravelmarch::Robot> _watched;  // the robot whose death is listened to
  engine::EventToken _diedToken = 0;
  engine::Ref<CombatManager> m_combatManager;
};

}  // namespace Gravelmarch
