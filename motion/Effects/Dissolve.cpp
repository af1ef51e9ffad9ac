/*
 * Show and Hide both run Fading, which writes the material's alpha each frame and then calls back.
 * They share one routine handle, so a new fade replaces the running one, whose callback is then
 * not called.
 */
#include "motion/Effects/Dissolve.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace QxTools {

GM_REGISTER(Dissolve, "QxTools.Dissolve") { t.Field("_duration", &Dissolve::_duration); }

engine::Renderer* Dissolve::Renderer() {
  if (!m_renderer) m_renderer = GetComponent<engine::Renderer>();
  return m_renderer.get();
}

void Dissolve::Show(Callback onEnd) {
  engine::Renderer* r = Renderer();
  engine::Material* m = r ? r->material() : nullptr;
  if (!m) return;
  // Already fully shown: the callback runs inside this call and no routine starts.
  if (m->GetFloat(ALPHA) >= ONE) {
    if (onEnd) onEnd();
    return;
  }
  StopRoutine(_shower);
  _shower = StartRoutine(Fading(ZERO, ONE, std::move(onEnd)));
}

void Dissolve::Hide(Callback onEnd) {
  engine::Renderer* r = Renderer();
  engine::Material* m = r ? r->material() : nullptr;
  if (!m) return;
  if (m->GetFloat(ALPHA) <= ZERO) {
    if (onEnd) onEnd();
    return;
  }
  StopRoutine(_shower);
  _shower = StartRoutine(Fading(ONE, ZERO, std::move(onEnd)));
}

engine::Routine Dissolve::Fading(float from, float to, Callback onEnd) {
  const float start = engine::Time::time();
  for (;;) {
    // Looked up again after each yield, as the renderer may have gone meanwhile; the fade then
    // ends without its callback.
    engine::Renderer* r = Renderer();
    engine::Material* m = r ? r->material() : nullptr;
    if (!m) co_return;
    const float now = engine::Time::time();
    // With a duration of 2 s, 0.5 s into a Hide gives alpha 0.75. A duration of 0 goes straight to
    // the end value.
    if (!(now < start + _duration)) {
      m->SetFloat(ALPHA, to);
      break;
    }
    m->SetFloat(ALPHA, engine::Mathf::Lerp(from, to, (now - start) / _duration));
    co_await engine::NextFrame{};
  }
  if (onEnd) onEnd();
}

}  // namespace QxTools
