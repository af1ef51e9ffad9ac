#pragma once
#include "_Game/Zones/InteractiveObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

class Usable;

// The level's exit gate: locked until opened, then its entry zone ends the level.
class Portal : public InteractiveObject {
  GM_OBJECT(Portal, InteractiveObject)
 public:
  static constexpr const char* OPEN = "Open";
  static constexpr float LOCK_DELAY = 0.5f;
  static constexpr float FX_DELAY = 0.7f;

  engine::Ref<Usable> _usable;
  engine::Ref<engine::Animator> _lockAnimator;
  engine::Ref<engine::GameObject> _openFx;
  engine::Ref<engine::GameObject> _openLoopFx;
  engine::Ref<engine::GameObject> _gateObject;

  engine::Event<> Entered;
  engine::Event<> Opened;

  // Runs the opening sequence (again, when called again).
  void Open();
  bool IsOpening() const { return _opening.IsRunning(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Opening();
  void OnUsed();

  engine::RoutineHandle _opening;
  engine::Ref<Usable> _subscribedUsable;
  engine::EventToken _usedToken = 0;
};

}  // namespace Gravelmarch
