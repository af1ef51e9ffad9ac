#pragma once
#include <vector>

#include "_Game/Zones/Usable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Disc.h"

namespace Gravelmarch {

// The hold-to-use disc of an attack zone: its arcs fill with the hold, and it starts no
// fight while another one runs.
class AttackUseZone : public Usable {
  GM_OBJECT(AttackUseZone, Usable)
 public:
  static constexpr float START_ANGLE = 1.570796f;
  static constexpr float END_ANGLE = -4.712389f;
  static constexpr float BOUNCE_DURATION = 0.3f;

  std::vector<engine::Ref<engine::Disc>> _discs;
  engine::AnimationCurve _bounceCurve;

  engine::Event<> Hidden;

  void Use() override;
  // The zone's fight was refused: the use ends with the zone still usable.
  void Refused() { _refused = true; }
  engine::Routine Bouncing();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Refresh(float percent);

  engine::RoutineHandle _bouncer;
  engine::EventToken _percentToken = 0;
  bool _refused = false;
};

}  // namespace Gravelmarch
