#include "_Game/Zones/AttackUseZone.h"

#include <algorithm>

#include "_Game/Combat/CombatManager.h"
#include "engine/math/Quat.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(AttackUseZone, "Gravelmarch.AttackUseZone") {
  t.Field("_discs", &AttackUseZone::_discs);
  t.Field("_bounceCurve", &AttackUseZone::_bounceCurve);
}

void AttackUseZone::Start() {
  _percentToken = DelayPercentUpdated.Subscribe([this](float percent) { Refresh(percent); });
}

void AttackUseZone::OnDestroy() { DelayPercentUpdated.Unsubscribe(_percentToken); }

void AttackUseZone::OnEnable() {
  transform()->SetLocalScale(engine::Vector3(1.f));
  transform()->SetRotation(engine::Quat::Identity());
  for (const auto& ref : _discs)
    if (engine::Disc* disc = ref.get()) {
      disc->angRadiansStart = START_ANGLE;
      disc->angRadiansEnd = START_ANGLE;
    }
  SetDelayPercent(0.f);
  CanBeUsed = true;
}

void AttackUseZone::Refresh(float percent) {
  const float end = START_ANGLE + (END_ANGLE - START_ANGLE) * std::clamp(percent, 0.f, 1.f);
  for (const auto& ref : _discs)
    if (engine::Disc* disc = ref.get()) disc->angRadiansEnd = end;
}

void AttackUseZone::Use() {
  if (CombatManager::InCombat) {
    SetDelayPercent(0.f);
    return;
  }
  _refused = false;
  if (!UseBase()) return;
  if (_refused) {
    _refused = false;
    return;
  }
  CanBeUsed = false;
  Hidden.Raise();
}

engine::Routine AttackUseZone::Bouncing() {
  transform()->SetLocalScale(engine::Vector3(1.f));
  float elapsed = 0.f;
  for (;;) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    if (elapsed >= BOUNCE_DURATION) break;
    transform()->SetLocalScale(engine::Vector3(1.f) * _bounceCurve.Evaluate(elapsed / BOUNCE_DURATION));
  }
  _bouncer = {};
  Hidden.Raise();
}

}  // namespace Gravelmarch
