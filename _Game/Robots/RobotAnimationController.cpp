/*
 * Listens to a robot's events and plays the matching visuals. Start subscribes to the robot, its
 * health, combat and move controller, then plays the spawn-in; Initialized later resets the pose
 * and plays it again for the next life. Combat records arrive in OnCustom, which fires now or
 * after a delay, spawns effects on targets, or moves this object towards a target and back. Death
 * runs through RobotDestruction or a fixed delay, and both paths end in DestructionEnd, which
 * tells the robot it is finished. The lunge and the return share one routine handle, so one
 * replaces the other.
 */
#include "_Game/Robots/RobotAnimationController.h"

#include "_Game/Combat/Combat.h"
#include "_Game/Combat/CombatProjectile.h"
#include "_Game/Robots/Health.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Robots/RobotApparition.h"
#include "_Game/Robots/RobotDestruction.h"
#include "_Game/Robots/SimpleMoveController.h"
#include "_Game/Tools/GamePool.h"
#include "core/CoroutineService.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "motion/QxTools/CurveTool.h"

namespace Gravelmarch {

GM_REGISTER(RobotAnimationController, "Gravelmarch.RobotAnimationController") {
  t.Field("_robot", &RobotAnimationController::_robot);
  t.Field("_animator", &RobotAnimationController::_animator);
  t.Field("_grayMaterialSwap", &RobotAnimationController::_grayMaterialSwap);
  t.Field("_whiteMaterialSwap", &RobotAnimationController::_whiteMaterialSwap);
  t.Field("_muzzle", &RobotAnimationController::_muzzle);
  t.Field("_specialMuzzles", &RobotAnimationController::_specialMuzzles);
  t.Field("_deathFx", &RobotAnimationController::_deathFx);
  t.Field("_shadow", &RobotAnimationController::_shadow);
  t.Field("_robotDestruction", &RobotAnimationController::_robotDestruction);
  t.Field("_deadSmokeFx", &RobotAnimationController::_deadSmokeFx);
  t.Field("_robotApparition", &RobotAnimationController::_robotApparition);
  t.Field("_engageDistance", &RobotAnimationController::_engageDistance);
  t.Field("_useRunAnimation", &RobotAnimationController::_useRunAnimation);
  t.Field("_useEngageAnimation", &RobotAnimationController::_useEngageAnimation);
}

using Modes = CustomData::Modes;

// Without a robot nothing is set up, not even the spawn-in. Each token is kept so that OnDestroy
// can remove its handler.
void RobotAnimationController::Start() {
  Robot* robot = _robot.get();
  if (!robot) return;
  _diedToken = robot->Died.Subscribe([this](Robot*) { OnDied(); });
  // The damage amount is ignored: a hit of any size gives the same white flash of 0.05 seconds.
  if (Health* health = robot->Health.get()) _damageToken = health->DamageTaken.Subscribe([this](float) {
    if (QxTools::MaterialSwap* white = _whiteMaterialSwap.get()) white->SwapFor(HIT_DURATION);
  });
  if (Combat* combat = robot->Combat.get()) {
    _customToken = combat->Custom.Subscribe([this](const CustomData& d) { OnCustom(d); });
    if (_useEngageAnimation) _engagedToken = combat->Engaged.Subscribe([this] { Trigger(ENGAGE); });
  }
  _initializedToken = robot->Initialized.Subscribe([this](Robot*) { Reset(); });
  if (engine::GameObject* shadow = _shadow.get()) shadow->SetActive(true);
  // The spawn-in moves parts from its first step: the break-apart's rest pose comes first.
  if (RobotDestruction* destruction = _robotDestruction.get()) destruction->Record();
  SpawnIn(true);
  if (_useRunAnimation)
    if (SimpleMoveController* move = robot->MoveController())
      _moveDoneToken = move->MoveDone.Subscribe([this, m = engine::Ref<SimpleMoveController>(move)](engine::Vector3) {
        // The move controller is captured as a Ref and tested on each event, as is the animator,
        // so the speed is set only while both exist.
        if (engine::Animator* animator = _animator.get(); animator && m) animator->SetFloat(SPEED, m->SpeedPercent());
      });
}

// The handlers capture a raw this, so they must be removed before the component goes away. A
// subscription added in Start or OnDied needs its counterpart here.
void RobotAnimationController::OnDestroy() {
  Robot* robot = _robot.get();
  if (!robot) return;
  robot->Died.Unsubscribe(_diedToken);
  robot->Initialized.Unsubscribe(_initializedToken);
  robot->Cleaned.Unsubscribe(_cleanedToken);
  if (Health* health = robot->Health.get()) health->DamageTaken.Unsubscribe(_damageToken);
  if (Combat* combat = robot->Combat.get()) {
    combat->Custom.Unsubscribe(_customToken);
    combat->Engaged.Unsubscribe(_engagedToken);
  }
  if (SimpleMoveController* move = robot->MoveController()) move->MoveDone.Unsubscribe(_moveDoneToken);
}

// With OnlyFx there is no body animation, just a pooled effect, and the scale is put back only on
// request. Otherwise Play animates the body and sets the scale itself, so restoreScale has no
// bearing on that branch.
void RobotAnimationController::SpawnIn(bool restoreScale) {
  RobotApparition* apparition = _robotApparition.get();
  if (!apparition) return;
  if (apparition->OnlyFx()) {
    if (engine::GameObject* fx = apparition->Fx.get())
      if (CorvalleTools::Core::Pool* pool = GamePool::Get())
        pool->Create(*fx, apparition->FxPosition(), transform()->rotation());
    if (restoreScale) apparition->SetOriginalScale();
  } else {
    apparition->Play();
  }
}

// Starts a new life from a clean pose. The mover is stopped first, because a lunge still running
// would write its own position over the zeroed one at its next step.
void RobotAnimationController::Reset() {
  StopMover();
  _isMoving = false;
  transform()->SetLocalPosition(engine::Vector3(0.f));
  transform()->SetLocalRotation(engine::Quat::Identity());
  if (QxTools::MaterialSwap* gray = _grayMaterialSwap.get()) gray->Original();
  if (engine::GameObject* shadow = _shadow.get()) shadow->SetActive(true);
  SpawnIn(false);
  if (engine::GameObject* smoke = _deadSmokeFx.get()) smoke->SetActive(false);
}

void RobotAnimationController::Trigger(const char* name) {
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(name);
}

// Ends a lunge or a return, whichever is running. It leaves _isMoving alone: Reset clears it, and
// so does a return that runs to its end.
void RobotAnimationController::StopMover() {
  StopRoutine(_mover);
  _mover = {};
}

// Wraps any index into the list, negatives included. With 3 muzzles, k = 4 gives 1, and k = -1
// gives (-1 + 3) % 3 = 2. An empty list falls back to the main muzzle, which also avoids a modulo
// by zero.
engine::Transform* RobotAnimationController::SpecialMuzzle(int k) const {
  if (_specialMuzzles.empty()) return _muzzle.get();
  const int n = static_cast<int>(_specialMuzzles.size());
  return _specialMuzzles[static_cast<std::size_t>(((k % n) + n) % n)].get();
}

// The offset is added in world axes and is not turned with the muzzle. With no prefab, muzzle or
// pool, nothing is spawned.
void RobotAnimationController::SpawnAt(const CustomData& data, engine::Transform* muzzle) {
  engine::GameObject* prefab = data.Prefab.get();
  CorvalleTools::Core::Pool* pool = GamePool::Get();
  if (!prefab || !muzzle || !pool) return;
  pool->Create(*prefab, muzzle->position() + data.Offset, muzzle->rotation());
}

// Targets are tested at launch time, so one that vanished during the delay gets no projectile. A
// prefab without a CombatProjectile is still spawned, but nothing launches it.
void RobotAnimationController::LaunchAt(const CustomData& data, engine::Transform* muzzle,
                                        const engine::Ref<Targetable>& target) {
  engine::GameObject* prefab = data.Prefab.get();
  CorvalleTools::Core::Pool* pool = GamePool::Get();
  if (!prefab || !muzzle || !pool || !target) return;
  engine::GameObject* go = pool->Create(*prefab, muzzle->position() + data.Offset, muzzle->rotation());
  if (CombatProjectile* projectile = go ? go->GetComponent<CombatProjectile>() : nullptr)
    projectile->Launch(target.get(), data.DelayedActions);
}

// One projectile flies to the average point of the targets and carries the whole list. An empty
// list returns before the average is taken.
void RobotAnimationController::LaunchAoe(const CustomData& data) {
  engine::GameObject* prefab = data.Prefab.get();
  CorvalleTools::Core::Pool* pool = GamePool::Get();
  engine::Transform* muzzle = _muzzle.get();
  if (!prefab || !muzzle || !pool || data.Targets.empty()) return;
  const engine::Vector3 point = data.AveragePoint();
  engine::GameObject* go = pool->Create(*prefab, muzzle->position() + data.Offset, muzzle->rotation());
  if (CombatProjectile* projectile = go ? go->GetComponent<CombatProjectile>() : nullptr)
    projectile->Launch(point, data.Targets, data.DelayedActions);
}

// Shared by immediate and delayed fire. The flag matters only for special projectiles, where it
// picks the muzzle.
void RobotAnimationController::Act(const CustomData& data, bool afterDelay) {
  switch (data.Mode) {
    case Modes::Muzzle: SpawnAt(data, _muzzle.get()); break;
    case Modes::SpecialMuzzle: SpawnAt(data, SpecialMuzzle(data.Index)); break;
    case Modes::Projectile:
    case Modes::SpecialProjectiles:
      // Special projectiles fired at once spread over the special muzzles; delayed ones all
      // leave from the record's own.
      for (std::size_t i = 0; i < data.Targets.size(); ++i) {
        // With 3 special muzzles and 4 targets, immediate shots leave from muzzles 0, 1, 2 and 0;
        // delayed shots with Index 1 all leave from muzzle 1.
        engine::Transform* muzzle = data.Mode == Modes::Projectile
                                        ? _muzzle.get()
                                        : SpecialMuzzle(afterDelay ? data.Index : static_cast<int>(i));
        LaunchAt(data, muzzle, data.Targets[i]);
      }
      break;
    case Modes::AoeProjectile: LaunchAoe(data); break;
    default: break;
  }
}

// The record is taken by value so that the routine owns its copy: the reference given to OnCustom
// need not outlive the event, while this waits for seconds.
engine::Routine RobotAnimationController::Delayed(CustomData data) {
  co_await engine::WaitForSeconds(data.Delay);
  Act(data, true);
}

void RobotAnimationController::OnCustom(const CustomData& data) {
  // Set before the fire trigger, so the animator already holds the right index when the trigger
  // arrives.
  if (engine::Animator* animator = _animator.get()) animator->SetInteger(FIRE_INDEX, data.Index);
  switch (data.Mode) {
    case Modes::Muzzle:
    case Modes::SpecialMuzzle:
    case Modes::Projectile:
    case Modes::SpecialProjectiles:
    case Modes::AoeProjectile:
      // The fire animation starts at once even for a delayed record; the delay holds back only
      // what is spawned.
      Trigger(FIRE);
      if (data.HasDelay()) StartRoutine(Delayed(data));
      else Act(data, false);
      return;
    // Spawns one effect on each target that still exists, unrotated and without going through the
    // muzzle.
    case Modes::Target: {
      engine::GameObject* prefab = data.Prefab.get();
      CorvalleTools::Core::Pool* pool = GamePool::Get();
      if (!prefab || !pool) return;
      for (const engine::Ref<Targetable>& t : data.Targets)
        if (Targetable* target = t.get())
          pool->Create(*prefab, target->transform()->position() + data.Offset, engine::Quat::Identity());
      return;
    }
    case Modes::Engage: {
      // A running move ends before the new path is worked out from the current position. This
      // happens even when there is no target to lunge at.
      StopMover();
      Targetable* first = data.Targets.empty() ? nullptr : data.Targets.front().get();
      if (!first) return;
      const engine::Vector3 p = first->transform()->position();
      // Stops short of the target, on the side this object comes from. With the target at x = 0,
      // this object at x = 5 and _engageDistance 1, the destination is x = 1.
      const engine::Vector3 destination = p + engine::Vec::SafeNormalize(transform()->position() - p) * _engageDistance;
      _mover = StartRoutine(Lunging(destination, data.CustomDuration, data.Delay));
      return;
    }
    case Modes::Back:
      StopMover();
      _mover = StartRoutine(MovingBack(data.CustomDuration));
      return;
    default:
      return;
  }
}

// Moves in world space, since the goal is a point near another robot. The melee trigger comes on
// arrival, so a lunge that is stopped on the way never strikes.
engine::Routine RobotAnimationController::Lunging(engine::Vector3 destination, float time, float delay) {
  if (delay > 0.f) co_await engine::WaitForSeconds(delay);
  _isMoving = true;
  const engine::AnimationCurve curve = QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::EaseIn);
  engine::Transform* self = transform();
  // Read after the delay, so the path starts from where the object is when it sets off, not where
  // it was when the record came.
  const engine::Vector3 start = self->position();
  const engine::Quaternion startRotation = self->rotation();
  // A zero vector gives no direction to look along, so a lunge that is already at its destination
  // keeps its rotation.
  const engine::Quaternion endRotation =
      destination != start ? engine::Quat::LookRotation(destination - start) : startRotation;
  float elapsed = 0.f;
  // A time of zero skips the loop, and with it the division, and goes straight to the destination.
  while (elapsed < time) {
    const float a = curve.Evaluate(elapsed / time);
    self->SetPosition(start + (destination - start) * engine::Mathf::Clamp01(a));
    self->SetRotation(engine::Quat::Slerp(startRotation, endRotation, a));
    // The step waits for the physics tick and adds the fixed delta to match, so the two must be
    // changed together.
    co_await engine::WaitForFixedUpdate{};
    elapsed += engine::Time::fixedDeltaTime();
  }
  // The loop ends without evaluating the curve at its end, so the exact pose is set here.
  self->SetPosition(destination);
  self->SetRotation(endRotation);
  Trigger(MELEE);
  _mover = {};
}

// Works in local space, unlike the lunge: home is the zero pose under the parent, so the object
// comes back to the right place even if the parent has moved meanwhile.
engine::Routine RobotAnimationController::MovingBack(float time) {
  const engine::AnimationCurve curve = QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::EaseOut);
  engine::Transform* self = transform();
  const engine::Vector3 start = self->localPosition();
  const engine::Quaternion startRotation = self->localRotation();
  float elapsed = 0.f;
  while (elapsed < time) {
    const float a = curve.Evaluate(elapsed / time);
    self->SetLocalPosition(start + (engine::Vector3(0.f) - start) * engine::Mathf::Clamp01(a));
    self->SetLocalRotation(engine::Quat::Slerp(startRotation, engine::Quat::Identity(), a));
    co_await engine::WaitForFixedUpdate{};
    elapsed += engine::Time::fixedDeltaTime();
  }
  self->SetLocalPosition(engine::Vector3(0.f));
  self->SetLocalRotation(engine::Quat::Identity());
  _mover = {};
  // Cleared only here and in Reset, so IsMoving stays true between the lunge's arrival and the end
  // of the return.
  _isMoving = false;
}

void RobotAnimationController::OnDied() {
  // The hit flash ends with the life: left swapped, the first hit of the next life would
  // find it already on and show nothing.
  if (QxTools::MaterialSwap* white = _whiteMaterialSwap.get()) {
    white->Stop();
    white->Original();
  }
  if (QxTools::MaterialSwap* gray = _grayMaterialSwap.get()) gray->Swap();
  if (engine::GameObject* fx = _deathFx.get())
    if (CorvalleTools::Core::Pool* pool = GamePool::Get()) pool->Create(*fx, transform()->position(), transform()->rotation());
  if (engine::GameObject* shadow = _shadow.get()) shadow->SetActive(false);
  Robot* robot = _robot.get();
  if (RobotDestruction* destruction = _robotDestruction.get()) {
    // When physics throws the parts about, the death animation is not triggered.
    if (!destruction->UsePhysics()) Trigger(DEATH);
    // An ally's wreck stays in place, smoking, until Cleaned is raised. Robots of other factions
    // break apart at once.
    if (robot && robot->Faction == Factions::Ally) {
      if (engine::GameObject* smoke = _deadSmokeFx.get()) smoke->SetActive(true);
      // The zero token means no handler is set; the test keeps a second one from being added while
      // the first still waits.
      if (_cleanedToken == 0) _cleanedToken = robot->Cleaned.Subscribe([this](Robot*) { OnCleaned(); });
    } else {
      // The callback runs much later, so it holds a Ref and tests it instead of keeping a raw
      // this.
      engine::Ref<RobotAnimationController> self(this);
      destruction->Play([self] {
        if (RobotAnimationController* c = self.get()) c->DestructionEnd();
      });
    }
    return;
  }
  Trigger(DEATH);
  engine::Ref<RobotAnimationController> self(this);
  // With no RobotDestruction to report an end, a wait of 2 seconds stands in for it and leaves the
  // death animation time to play.
  CoroutineService::Delay(
      DEATH_END_DELAY,
      [self] {
        if (RobotAnimationController* c = self.get()) c->DestructionEnd();
      },
      self);
}

// Works once per death: the handler removes itself and zeroes the token, so that OnDied can
// subscribe again in the next life. The smoke object is switched off later, in Reset.
void RobotAnimationController::OnCleaned() {
  if (Robot* robot = _robot.get()) robot->Cleaned.Unsubscribe(_cleanedToken);
  _cleanedToken = 0;
  if (engine::GameObject* smoke = _deadSmokeFx.get())
    if (engine::ParticleSystem* particles = smoke->GetComponent<engine::ParticleSystem>()) particles->Stop();
  engine::Ref<RobotAnimationController> self(this);
  if (RobotDestruction* destruction = _robotDestruction.get())
    destruction->Play([self] {
      if (RobotAnimationController* c = self.get()) c->DestructionEnd();
    });
}

// The last step of each death path; from here the robot takes over.
void RobotAnimationController::DestructionEnd() {
  if (Robot* robot = _robot.get()) robot->DestructionEnded();
}

}  // namespace Gravelmarch
