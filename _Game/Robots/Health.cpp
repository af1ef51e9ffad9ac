/*
 * Keeps a health value between damage and healing and passes its share of the maximum to a bar.
 * Initialize starts a life and makes the bar if there is none, Damage lowers the value and raises
 * one of two events, and Regenerate or HealFully brings it back up. _isRegenerating guards the
 * healing routine, so one runs at a time.
 */
#include "_Game/Robots/Health.h"

#include "_Game/Combat/CombatManager.h"
#include "_Game/Tools/GamePool.h"
#include "engine/math/Quat.h"
#include "engine/scene/Instantiate.h"

namespace Gravelmarch {

GM_REGISTER(Health, "Gravelmarch.Health") {
  t.Field("IsDead", &Health::IsDead);
  t.Field("Value", &Health::Value);
  t.Field("_max", &Health::_max);
  t.Field("_barPrefab", &Health::_barPrefab);
  t.Field("_barOffset", &Health::_barOffset);
  t.Field("_regenerationPercent", &Health::_regenerationPercent);
  t.Field("_regenerationTick", &Health::_regenerationTick);
  t.Field("_fxTransform", &Health::_fxTransform);
  t.Field("_healOnceFx", &Health::_healOnceFx);
}

void Health::Initialize(float maxHealth, int level) {
  IsDead = false;
  Value = _max = maxHealth;
  // The bar outlives a single use of a pooled object, so later calls only set it up again.
  if (!_bar) {
    if (engine::GameObject* prefab = _barPrefab.get()) {
      engine::GameObject* go = engine::Instantiate(*prefab, transform()->position(), engine::Quat::Identity());
      _bar = go->GetComponent<HealthBar>();
    }
  }
  if (HealthBar* bar = _bar.get()) bar->Setup(transform(), _barOffset, Percent(), level);
}

void Health::RefreshBar() {
  if (HealthBar* bar = _bar.get()) bar->Refresh(Percent());
}

void Health::Damage(float damage) {
  if (damage <= 0.f || IsDead || !CombatManager::InCombat) return;
  Value -= damage;
  if (Value <= 0.f) {
    // The value stops at zero, so 10 health hit for 15 leaves 0 and not -5. IsDead is set before
    // Died so that listeners already see a dead unit. A fatal hit raises Died alone, without
    // DamageTaken.
    Value = 0.f;
    IsDead = true;
    Died.Raise();
  } else {
    DamageTaken.Raise(damage);
  }
  RefreshBar();
}

void Health::Regenerate(float delay, std::function<void()> onEnd) {
  // A call during a running regeneration is ignored, and its onEnd is dropped.
  if (_isRegenerating) return;
  StopRoutine(_regenerater);
  _regenerater = StartRoutine(Regenerating(delay, std::move(onEnd)));
}

void Health::StopRegenerate() {
  if (!_isRegenerating) return;
  _isRegenerating = false;
  // Cutting the routine here means its onEnd does not run.
  StopRoutine(_regenerater);
}

engine::Routine Health::Regenerating(float delay, std::function<void()> onEnd) {
  _isRegenerating = true;
  co_await engine::WaitForSeconds(delay);
  int checksAtFull = 0;
  while (_isRegenerating) {
    if (Value < _max) {
      checksAtFull = 0;
      // Each tick adds a share of the maximum, capped there. With 0.1 of 100, a value of 75 goes
      // to 85, 95 and 100.
      Value = std::min(Value + _regenerationPercent * _max, _max);
      if (HealthBar* bar = _bar.get()) bar->Refresh(Percent());
      co_await engine::WaitForSeconds(_regenerationTick);
    } else if (++checksAtFull < 5) {
      co_await engine::WaitForSeconds(_regenerationTick);
    } else {
      _isRegenerating = false;
    }
  }
  if (onEnd) onEnd();
  _regenerater = {};
}

void Health::ShowBar() {
  if (HealthBar* bar = _bar.get(); bar && !bar->IsShowing()) bar->Show();
}

void Health::HideBar() {
  if (HealthBar* bar = _bar.get(); bar && bar->IsShowing()) bar->Hide();
}

void Health::HideBarIfFull() {
  if (HealthBar* bar = _bar.get(); bar && bar->IsShowing() && Value >= _max) bar->HideWhenRefreshed();
}

void Health::HealFully() {
  // At full health there is nothing to heal, so no effect is spawned either.
  if (Value >= _max) return;
  Value = _max;
  if (HealthBar* bar = _bar.get()) bar->Refresh(1.f);
  if (engine::GameObject* fx = _healOnceFx.get())
    if (CorvalleTools::Core::Pool* pool = GamePool::Get()) pool->Create(*fx, _fxTransform.get());
}

// A pooled robot's routines end with its object; a regeneration cut that way must not
// refuse the next life's.
void Health::OnDisable() {
  _isRegenerating = false;
  _regenerater = {};
  // The bar is an object of its own: a body pooled alive (an upgraded robot) must not leave
  // it standing in the level.
  if (HealthBar* bar = _bar.get()) bar->ResetState();
}

void Health::OnDestroy() {
  // The bar is not destroyed along with this object, so it has to be removed by hand.
  if (HealthBar* bar = _bar.get()) engine::Object::Destroy(bar->gameObject());
}

}  // namespace Gravelmarch
