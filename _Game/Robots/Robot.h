/*
 * Declares the component that ties one robot's parts together: its attributes, health, targeting,
 * combat and move controllers are held as references, and other components reach them through it.
 * Its events carry the robot itself to listeners such as RobotAnimationController, which plays the
 * death after Died and then reports back through DestructionEnded.
 */
#pragma once
#include "_Game/Robots/Factions.h"
#include "_Game/Robots/Regenerations.h"
#include "_Game/Robots/RobotAttributes.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/Robots.h"

namespace Gravelmarch {

class Health;
class Targeting;
class Targetable;
class Combat;
class SimpleMoveController;
class SimpleDirectionController;

// The root of every robot object, the player's and the enemy's. Pooled objects live many
// lives, so everything a life needs is reset each time the object is enabled.
class Robot : public engine::Behaviour {
  GM_OBJECT(Robot, engine::Behaviour)
 public:
  static constexpr float DELAY_CONTROLLERS = 0.75f;

  bool IsHostile = false;
  Factions Faction = Factions::Neutral;
  Robots Type = Robots::Unknown;
  engine::Ref<RobotAttributes> Attributes;
  // The member has the same name as its type and hides it inside the class, so the type must be
  // written with its namespace here and in OnNewTarget.
  engine::Ref<Gravelmarch::Health> Health;
  engine::Ref<Gravelmarch::Targeting> Targeting;
  engine::Ref<Gravelmarch::Targetable> Targetable;
  engine::Ref<Gravelmarch::Combat> Combat;
  engine::Ref<SimpleMoveController> _simpleMoveController;
  engine::Ref<SimpleDirectionController> _simpleDirectionController;
  Regenerations _regeneration = Regenerations::None;
  float _regenerationDelay = 2.f;
  int Index = -1;

  // RobotAnimationController resets its visuals on this event.
  engine::Event<Robot*> Initialized;
  engine::Event<Robot*> Died;
  // For an ally with a RobotDestruction, this event starts the break-apart of its wreck.
  engine::Event<Robot*> Cleaned;

  SimpleMoveController* MoveController() const;
  float MaxSpeed() const;
  float MaxAngularSpeed() const;
  bool IsDead() const;

  void PauseControllers();
  void UnpauseControllers();
  void SetFormationTarget(engine::Transform* target);
  void SetHostile();
  void SetPassive();
  void Clean();
  // Called by RobotAnimationController once the death visuals have run out.
  void DestructionEnded();
  void RegenerateEnded();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Link();
  void OnHealthDied();
  void OnNewTarget(Gravelmarch::Targetable* target);
  void StopHealing();
  engine::Routine HealDelaying();

  engine::EventToken _healthDiedToken = 0;
  engine::EventToken _newTargetToken = 0;
  engine::RoutineHandle _healDelayer;
  engine::RoutineHandle _unpauser;
};

}  // namespace Gravelmarch
