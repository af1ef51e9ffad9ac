#pragma once
#include <functional>

#include "_Game/Robots/HealthBar.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

// A robot's health: damage that only counts during a fight, death, gradual regeneration
// after a fight and a full heal, shown by a world-space bar made once per object.
class Health : public engine::Behaviour {
  GM_OBJECT(Health, engine::Behaviour)
 public:
  bool IsDead = false;
  float Value = 100.f;
  float _max = 100.f;
  engine::Ref<engine::GameObject> _barPrefab;
  float _barOffset = 1.5f;
  float _regenerationPercent = 0.1f;
  float _regenerationTick = 1.f;
  engine::Ref<engine::Transform> _fxTransform;
  engine::Ref<engine::GameObject> _healOnceFx;

  engine::Event<float> DamageTaken;
  engine::Event<> Died;

  // 0 when the maximum is not positive (a damaged data asset), never NaN.
  float Percent() const { return _max > 0.f ? Value / _max : 0.f; }
  float Max() const { return _max; }
  HealthBar* Bar() const { return _bar.get(); }
  bool IsRegenerating() const { return _isRegenerating; }

  void Initialize(float maxHealth, int level);
  void Damage(float damage);
  void Regenerate(float delay, std::function<void()> onEnd = {});
  void StopRegenerate();
  void ShowBar();
  void HideBar();
  void HideBarIfFull();
  void HealFully();

  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Regenerating(float delay, std::function<void()> onEnd);
  void RefreshBar();

  engine::Ref<HealthBar> _bar;
  bool _isRegenerating = false;
  engine::RoutineHandle _regenerater;
};

}  // namespace Gravelmarch
