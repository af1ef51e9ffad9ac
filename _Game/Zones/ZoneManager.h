#pragma once
#include <vector>

#include "core/TeardownInstance.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

class AttackZone;
class PlayerCharacter;
class Squad;

// Shows the registered attack zones near the player and hides the others, four times a
// second, between fights while the player's squad has robots.
class ZoneManager : public engine::Behaviour {
  GM_OBJECT(ZoneManager, engine::Behaviour)
 public:
  static constexpr float UPDATE_TICK = 0.25f;

  static ZoneManager* Instance() { return Registered::Get(); }
  static bool Exists() { return Registered::Exists(); }

  bool IsUpdating() const { return _isUpdating; }
  const std::vector<engine::Ref<AttackZone>>& AttackZones() const { return _attackZones; }

  void Register(AttackZone* zone);
  void UnRegister(AttackZone* zone);
  // One proximity pass over the registered zones (what each tick does).
  void UpdateZones();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Updating();
  void StartUpdating();
  void Cancel();
  void Activate();
  void OnPlayerCountChanged(int count);
  PlayerCharacter* playerCharacter();
  Squad* playerSquad();

  std::vector<engine::Ref<AttackZone>> _attackZones;
  bool _isUpdating = false;
  engine::RoutineHandle _updater;
  engine::Ref<PlayerCharacter> _playerCharacter;
  engine::Ref<Squad> _squad;
  engine::EventToken _startedToken = 0, _endedToken = 0, _countToken = 0;

  using Registered = CorvalleTools::Core::TeardownInstance<ZoneManager>;
};

}  // namespace Gravelmarch
