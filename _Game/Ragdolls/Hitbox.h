/*
 * Passes a hit from its detector to the subscribers, as Hit raises OnHit at once with the caller's
 * data.
 */
#pragma once
#include "_Game/Ragdolls/HitData.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"

namespace Gravelmarch {

// A hit receiver on the dedicated hit box layer.
class Hitbox : public engine::Behaviour {
  GM_OBJECT(Hitbox, engine::Behaviour)
 public:
  static constexpr int Layer = 8;
  // Layer 8 as a single bit, 1 << 8 = 256, for masks.
  static constexpr int Mask = 1 << Layer;

  engine::Event<const HitData&> OnHit;

  bool IsEnabled() const { return IsEnabled_; }
  void SetIsEnabled(bool value);
  void Hit(const HitData& data) { OnHit.Raise(data); }

  void Awake() override;

 private:
  bool IsEnabled_ = true;
};

}  // namespace Gravelmarch
