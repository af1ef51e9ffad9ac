#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

class AttackUseZone;
class Squad;

// An enemy squad's ground marker and hold-to-use disc: filling the hold starts the fight
// against that squad. The zone manager shows it when the player comes near.
class AttackZone : public engine::Behaviour {
  GM_OBJECT(AttackZone, engine::Behaviour)
 public:
  engine::Ref<Gravelmarch::Squad> Squad;
  float Radius = 5.f;
  engine::Ref<engine::GameObject> _zone;
  engine::Ref<AttackUseZone> _useZone;
  engine::Ref<engine::GameObject> _engageFx;

  bool IsShowing() const { return _isShowing; }
  bool WasEngaged() const { return _wasEngaged; }

  void Activate();
  // `onEnd` is taken for the zone interface and not called: showing and hiding are instant.
  void Show(const std::function<void()>& onEnd = {});
  void Hide(const std::function<void()>& onEnd = {});

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Engage();
  void OnHidden();
  void StopWaitingForCombatEnd();

  bool _isShowing = false;
  bool _wasEngaged = false;
  engine::Ref<Gravelmarch::Squad> _subscribedSquad;
  engine::Ref<AttackUseZone> _subscribedUseZone;
  engine::EventToken _spawnedToken = 0, _respawnedToken = 0, _usedToken = 0, _hiddenToken = 0, _combatEndToken = 0;
};

}  // namespace Gravelmarch
