/*
 * Counts down from each activation, then returns the object to the pool.
 */
#include "core/Lifetime.h"

namespace CorvalleTools::Core {

GM_REGISTER(Lifetime, "CorvalleTools.Core.Lifetime") { t.Field("_lifetime", &Lifetime::_lifetime); }

Pool* Lifetime::pool() {
  if (!m_pool) m_pool = Pool::Instance();
  return m_pool.get();
}

void Lifetime::OnEnable() {
  // At most one countdown may be pending; one left from an earlier activation would return the
  // object too soon.
  StopRoutine(_lifetimer);
  _lifetimer = StartRoutine(Countdown());
}

void Lifetime::OnDisable() { StopRoutine(_lifetimer); }

engine::Routine Lifetime::Countdown() {
  co_await engine::WaitForSeconds(_lifetime);
  if (Pool* p = pool()) p->Remove(*gameObject());
}

}  // namespace CorvalleTools::Core
