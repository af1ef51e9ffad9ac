/*
 * Ties a robot's parts together and moves it between passive, hostile and dead. OnEnable starts a
 * fresh life, since robots are pooled, and raises Initialized. SetHostile turns on targeting and
 * shows the health bar, while SetPassive undoes this and starts the chosen kind of healing. Death
 * arrives through the Died event of Health and shuts the parts down, pays a reward and raises the
 * robot's own Died. Clean and DestructionEnded are later steps for the caller to trigger.
 */
#include "_Game/Robots/Robot.h"

#include "_Game/Combat/Combat.h"
#include "_Game/Level/Currency.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Robots/Health.h"
#include "_Game/Robots/SimpleDirectionController.h"
#include "_Game/Robots/SimpleMoveController.h"
#include "_Game/Robots/Targetable.h"
#include "_Game/Robots/Targeting.h"
#include "_Game/Tools/DelayedCall.h"
#include "_Game/Tools/GamePool.h"
#include "framework/ItemRobot.h"

namespace Gravelmarch {

GM_REGISTER(Robot, "Gravelmarch.Robot") {
  t.Field("IsHostile", &Robot::IsHostile);
  t.Field("Faction", &Robot::Faction);
  t.Field("Type", &Robot::Type);
  t.Field("Attributes", &Robot::Attributes);
  t.Field("Health", &Robot::Health);
  t.Field("Targeting", &Robot::Targeting);
  t.Field("Targetable", &Robot::Targetable);
  t.Field("Combat", &Robot::Combat);
  t.Field("_simpleMoveController", &Robot::_simpleMoveController);
  t.Field("_simpleDirectionController", &Robot::_simpleDirectionController);
  t.Field("_regeneration", &Robot::_regeneration);
  t.Field("_regenerationDelay", &Robot::_regenerationDelay);
  t.Field("Index", &Robot::Index);
}

// Parts left unwired in a template are taken from the robot's own object.
void Robot::Link() {
  if (!Health) Health = GetComponent<Gravelmarch::Health>();
  if (!Targeting) Targeting = GetComponent<Gravelmarch::Targeting>();
  if (!Targetable) Targetable = GetComponent<Gravelmarch::Targetable>();
  if (!Combat) Combat = GetComponent<Gravelmarch::Combat>();
  if (!_simpleMoveController) _simpleMoveController = GetComponent<SimpleMoveController>();
  if (!_simpleDirectionController) _simpleDirectionController = GetComponent<SimpleDirectionController>();
}

SimpleMoveController* Robot::MoveController() const { return _simpleMoveController.get(); }
float Robot::MaxSpeed() const { return _simpleMoveController ? _simpleMoveController->MaxSpeed() : 0.f; }
float Robot::MaxAngularSpeed() const {
  return _simpleDirectionController ? _simpleDirectionController->MaxAngularSpeed() : 0.f;
}
bool Robot::IsDead() const { return Health && Health->IsDead; }

void Robot::OnEnable() {
  Link();
  IsHostile = false;
  if (Gravelmarch::Health* health = Health.get()) {
    health->Initialize(Attributes ? static_cast<float>(Attributes->Health) : 100.f, GetRobotLevel(Type));
    // A token of 0 means not subscribed. A robot that was pooled alive still holds its token and
    // must not subscribe twice, or its death would be handled twice.
    if (_healthDiedToken == 0) _healthDiedToken = health->Died.Subscribe([this] { OnHealthDied(); });
  }
  if (Targeting) Targeting->SetCanTarget(false);
  if (Targetable) Targetable->SetIsTargetable(true);
  // An unpause still pending from before must not cut the new delay short.
  CancelCall(_unpauser);
  // Allies stand still for DELAY_CONTROLLERS before they may move and turn, and the other factions
  // start at once.
  if (Faction == Factions::Ally) {
    PauseControllers();
    // The delayed call checks this reference, because the robot may be destroyed before it runs.
    engine::Ref<Robot> self(this);
    _unpauser = CoroutineService::Delay(
        DELAY_CONTROLLERS,
        [self] {
          if (Robot* robot = self.get()) robot->UnpauseControllers();
        },
        self);
  } else {
    UnpauseControllers();
  }
  // Raised last, so listeners find health, targeting and controllers already set for this life.
  Initialized.Raise(this);
}

// Leaving the scene (back to the pool) drops the pending unpause of this life.
// A disabled robot shows no bar either.
void Robot::OnDisable() {
  CancelCall(_unpauser);
  if (Gravelmarch::Health* health = Health.get()) health->HideBar();
}

void Robot::OnDestroy() {
  if (Gravelmarch::Health* health = Health.get()) health->Died.Unsubscribe(_healthDiedToken);
  if (Gravelmarch::Targeting* targeting = Targeting.get()) targeting->NewTarget.Unsubscribe(_newTargetToken);
}

void Robot::PauseControllers() {
  if (SimpleMoveController* move = _simpleMoveController.get()) move->Paused = true;
  if (SimpleDirectionController* dir = _simpleDirectionController.get()) dir->Paused = true;
}

void Robot::UnpauseControllers() {
  if (SimpleMoveController* move = _simpleMoveController.get()) move->Paused = false;
  if (SimpleDirectionController* dir = _simpleDirectionController.get()) dir->Paused = false;
}

void Robot::SetFormationTarget(engine::Transform* target) {
  if (SimpleMoveController* move = _simpleMoveController.get()) move->Target = target;
}

void Robot::StopHealing() {
  StopRoutine(_healDelayer);
  _healDelayer = {};
}

void Robot::SetHostile() {
  if (IsDead() || IsHostile) return;
  IsHostile = true;
  if (Gravelmarch::Targeting* targeting = Targeting.get()) {
    targeting->SetCanTarget(true);
    if (_newTargetToken == 0)
      _newTargetToken = targeting->NewTarget.Subscribe([this](Gravelmarch::Targetable* t) { OnNewTarget(t); });
  }
  // A heal that is still pending from the last passive spell must not go off during the fight.
  StopHealing();
  if (Gravelmarch::Health* health = Health.get()) {
    health->StopRegenerate();
    health->ShowBar();
  }
}

void Robot::SetPassive() {
  if (IsDead() || !IsHostile) return;
  IsHostile = false;
  if (Gravelmarch::Targeting* targeting = Targeting.get()) {
    targeting->SetCanTarget(false);
    targeting->NewTarget.Unsubscribe(_newTargetToken);
  }
  // Undoes the Target mode that OnNewTarget set.
  if (SimpleDirectionController* dir = _simpleDirectionController.get()) dir->_mode = SimpleDirectionController::Modes::Move;
  Gravelmarch::Health* health = Health.get();
  // Only a full bar goes away now. A damaged robot keeps it in view until healing ends and
  // RegenerateEnded asks again.
  if (health) health->HideBarIfFull();
  switch (_regeneration) {
    case Regenerations::Instant:
      StopHealing();
      _healDelayer = StartRoutine(HealDelaying());
      break;
    case Regenerations::Regenerate:
      if (health) {
        engine::Ref<Robot> self(this);
        // The callback can come much later, so it holds a checked reference and not a bare
        // pointer.
        health->Regenerate(_regenerationDelay, [self] {
          if (Robot* robot = self.get()) robot->RegenerateEnded();
        });
      }
      break;
    case Regenerations::None:
      break;
  }
}

engine::Routine Robot::HealDelaying() {
  co_await engine::WaitForSeconds(_regenerationDelay);
  if (Health) Health->HealFully();
  // The second wait leaves the refilled bar in view. With a delay of 2 s the heal comes at 2 s and
  // the bar starts to hide at 4 s.
  co_await engine::WaitForSeconds(_regenerationDelay);
  RegenerateEnded();
  _healDelayer = {};
}

void Robot::RegenerateEnded() {
  // A robot that is hostile again by now keeps its bar.
  if (!IsHostile && Health) Health->HideBarIfFull();
}

void Robot::Clean() {
  // A living robot ignores the call, so Cleaned is raised for dead ones only.
  if (IsDead()) Cleaned.Raise(this);
}

void Robot::DestructionEnded() {
  if (CorvalleTools::Core::Pool* pool = GamePool::Get()) pool->Remove(*gameObject());
}

void Robot::OnNewTarget(Gravelmarch::Targetable* target) {
  // A null target changes nothing: the last target and the mode stay as they are.
  if (!target) return;
  if (SimpleDirectionController* dir = _simpleDirectionController.get()) {
    dir->Target = target->transform();
    dir->_mode = SimpleDirectionController::Modes::Target;
  }
}

void Robot::OnHealthDied() {
  if (Gravelmarch::Health* health = Health.get()) health->Died.Unsubscribe(_healthDiedToken);
  // Back to 0, so the next OnEnable subscribes again for the robot's next life.
  _healthDiedToken = 0;
  // An ally killed during its opening delay would otherwise have its controllers released after
  // death.
  CancelCall(_unpauser);
  // SetPassive cannot do this, as it returns at once for a dead robot and IsDead is already set
  // when Died is raised. The same steps are taken here without any healing.
  if (IsHostile) {
    IsHostile = false;
    if (Gravelmarch::Targeting* targeting = Targeting.get()) {
      targeting->SetCanTarget(false);
      targeting->NewTarget.Unsubscribe(_newTargetToken);
    }
    if (SimpleDirectionController* dir = _simpleDirectionController.get()) dir->_mode = SimpleDirectionController::Modes::Move;
  }
  PauseControllers();
  // Repeated outside the hostile branch, so a robot that dies while passive is shut down as well.
  if (Targeting) Targeting->SetCanTarget(false);
  if (Targetable) Targetable->SetIsTargetable(false);
  if (Health) Health->HideBar();
  // Only robots that are not allies pay out, and only a positive reward. With no level or currency
  // the payment is skipped and the death still goes through.
  if (Faction != Factions::Ally && Attributes && Attributes->Reward > 0.f)
    if (LevelController* level = LevelController::Instance())
      if (Currency* currency = level->Currency.get())
        currency->AddMetal(Attributes->Reward, Currency::EventData::Types::Loot,
                           Targetable ? Targetable->transform() : transform());
  // Raised after the shutdown and the reward, so listeners see a robot that is already out of
  // play.
  Died.Raise(this);
}

}  // namespace Gravelmarch
