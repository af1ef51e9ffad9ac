/*
 * Declares the component that shows a robot's spawn-in, weapon actions, hits and death. The
 * references and flags are registered settings, while the private state is one routine handle for
 * movement and one token per subscription. Start fills most tokens, and OnDestroy uses them to
 * unsubscribe.
 */
#pragma once
#include <vector>

#include "_Game/Combat/CustomData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Routine.h"
#include "motion/Effects/MaterialSwap.h"

namespace Gravelmarch {

class Robot;
class RobotApparition;
class RobotDestruction;

// Turns what happens to a robot into what the player sees: spawn-in, run speed, the weapon
// actions' records (effects, projectiles, lunges), hit flashes and the death.
class RobotAnimationController : public engine::Behaviour {
  GM_OBJECT(RobotAnimationController, engine::Behaviour)
 public:
  static constexpr float HIT_DURATION = 0.05f;
  // These names must match the parameters of the animator controller exactly, as they are looked
  // up by string.
  static constexpr const char* FIRE = "Fire";
  static constexpr const char* MELEE = "Melee";
  static constexpr const char* DEATH = "Death";
  static constexpr const char* SPEED = "Speed";
  static constexpr const char* ENGAGE = "Engage";
  static constexpr const char* FIRE_INDEX = "FireIndex";
  static constexpr float DEATH_END_DELAY = 2.f;

  engine::Ref<Robot> _robot;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<QxTools::MaterialSwap> _grayMaterialSwap;
  engine::Ref<QxTools::MaterialSwap> _whiteMaterialSwap;
  engine::Ref<engine::Transform> _muzzle;
  std::vector<engine::Ref<engine::Transform>> _specialMuzzles;
  engine::Ref<engine::GameObject> _deathFx;
  engine::Ref<engine::GameObject> _shadow;
  engine::Ref<RobotDestruction> _robotDestruction;
  engine::Ref<engine::GameObject> _deadSmokeFx;
  engine::Ref<RobotApparition> _robotApparition;
  // How far from the target a lunge stops, in world units.
  float _engageDistance = 1.f;
  bool _useRunAnimation = false;
  bool _useEngageAnimation = false;

  // True from the moment a lunge sets off, after its delay, until the return is complete or the
  // robot is reset.
  bool IsMoving() const { return _isMoving; }
  bool hasAnimator() const { return static_cast<bool>(_animator); }

  void OnCustom(const CustomData& data);

  void Start() override;
  void OnDestroy() override;

 private:
  void Reset();
  void SpawnIn(bool restoreScale);
  void OnDied();
  void OnCleaned();
  void DestructionEnd();
  void Trigger(const char* name);
  engine::Transform* SpecialMuzzle(int k) const;
  void SpawnAt(const CustomData& data, engine::Transform* muzzle);
  void LaunchAt(const CustomData& data, engine::Transform* muzzle, const engine::Ref<Targetable>& target);
  void LaunchAoe(const CustomData& data);
  // What a firing record spawns, at once or once its delay has passed.
  void Act(const CustomData& data, bool afterDelay);
  // Takes its record by value because it outlives the call that starts it.
  engine::Routine Delayed(CustomData data);
  engine::Routine Lunging(engine::Vector3 destination, float time, float delay);
  engine::Routine MovingBack(float time);
  void StopMover();

  bool _isMoving = false;
  // Holds the lunge or the return, never both; each routine clears it when it finishes.
  engine::RoutineHandle _mover;
  // Zero means not subscribed. OnDied relies on this for _cleanedToken, which is set and cleared
  // anew with each death of an ally.
  engine::EventToken _diedToken = 0, _damageToken = 0, _customToken = 0, _engagedToken = 0, _initializedToken = 0,
                     _moveDoneToken = 0, _cleanedToken = 0;
};

}  // namespace Gravelmarch
