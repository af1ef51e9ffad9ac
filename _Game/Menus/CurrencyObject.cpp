/*
 * Flies an icon by sampling elapsed game time at each physics step, then sets the exact target,
 * reports the arrival and destroys the object; disabling it midway stops the flight without a
 * report.
 */
#include "_Game/Menus/CurrencyObject.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch::Menus {

GM_REGISTER(CurrencyObject, "Gravelmarch.Menus.CurrencyObject") {
  t.Field("_moveDuration", &CurrencyObject::_moveDuration);
  t.Field("_moveCurve", &CurrencyObject::_moveCurve);
}

void CurrencyObject::Move(engine::Vector3 from, engine::Vector3 to, std::function<void(CurrencyObject&)> onEnd) {
  _onEnd = std::move(onEnd);
  transform()->SetPosition(from);
  if (gameObject()->activeInHierarchy()) StartRoutine(Moving(to));
}

engine::Routine CurrencyObject::Moving(engine::Vector3 to) {
  const float start = engine::Time::time();
  const engine::Vector3 from = transform()->position();
  while (engine::Time::time() - start < _moveDuration) {
    const float t = (engine::Time::time() - start) / _moveDuration;
    const float f = std::clamp(_moveCurve.size() > 0 ? _moveCurve.Evaluate(t) : t, 0.f, 1.f);
    transform()->SetPosition(from + (to - from) * f);
    co_await engine::WaitForFixedUpdate{};
  }
  transform()->SetPosition(to);
  // The callback runs from a local, so a callback that disables this object, and so clears the
  // field in OnDisable, does not destroy the function while it runs.
  if (auto onEnd = std::move(_onEnd)) {
    _onEnd = nullptr;
    onEnd(*this);
  }
  engine::Object::Destroy(gameObject());
}

void CurrencyObject::OnDisable() {
  StopAllRoutines();
  _onEnd = nullptr;
}

void CurrencyObject::RemoveNow() { engine::Object::Destroy(gameObject()); }

}  // namespace Gravelmarch::Menus
