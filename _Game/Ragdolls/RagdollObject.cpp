/*
 * Turns a part of the rig loose when Activate is called. With the placeholder option the part only
 * spawns pooled debris in its place and switches itself off. Otherwise it leaves its parent,
 * becomes a simulated body and, given a finite time, runs Life, which fades the colour, waits,
 * pops the part out and destroys it.
 */
#include "_Game/Ragdolls/RagdollObject.h"

#include <algorithm>
#include <cmath>

#include "core/Pool.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/SerialMath.h"
#include "engine/render/Material.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(RagdollObject, "Gravelmarch.RagdollObject") {
  t.Field("_changeColor", &RagdollObject::_changeColor);
  t.Field("_renderers", &RagdollObject::_renderers);
  t.Field("_activatedColor", &RagdollObject::_activatedColor);
  t.Field("_changeColorDuration", &RagdollObject::_changeColorDuration);
  t.Field("_usePopOut", &RagdollObject::_usePopOut);
  t.Field("_popOutCurve", &RagdollObject::_popOutCurve);
  t.Field("_popOutDuration", &RagdollObject::_popOutDuration);
  t.Field("_usePlaceHolder", &RagdollObject::_usePlaceHolder);
  t.Field("_placeholder", &RagdollObject::_placeholder);
}

void RagdollObject::Start() {
  if (engine::Rigidbody* rb = GetComponent<engine::Rigidbody>()) {
    // Until Activate the part is only carried along by the rig, so it neither collides nor falls.
    rb->SetDetectCollisions(false);
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
  }
}

void RagdollObject::Activate(float destroyIn) {
  if (_usePlaceHolder) {
    engine::GameObject* debris = _placeholder.get();
    CorvalleTools::Core::Pool* pool = CorvalleTools::Core::Pool::Instance();
    if (debris && pool) pool->Create(*debris, transform()->position(), transform()->rotation());
    // The part is hidden even when no debris could be made, and no lifetime runs, so the rig can
    // enable it again.
    gameObject()->SetActive(false);
    return;
  }
  transform()->SetParent(nullptr, true);
  if (engine::Rigidbody* rb = GetComponent<engine::Rigidbody>()) {
    rb->SetDetectCollisions(true);
    rb->SetIsKinematic(false);
    rb->SetUseGravity(true);
  }
  // A second activation restarts the countdown, so two of them never race to destroy the part.
  if (life_) StopRoutine(life_);
  life_ = {};
  // The default of infinity starts no countdown, and the part then stays.
  if (std::isfinite(destroyIn)) life_ = StartRoutine(Life(destroyIn));
}

engine::Routine RagdollObject::Life(float destroyIn) {
  float remaining = destroyIn;
  if (_changeColor) {
    co_await ColorFade();
    remaining = std::max(0.f, remaining - _changeColorDuration);
  }
  // Fade and pop-out are taken out of the total: 8 s with 0.25 s for each leaves a wait of 7.5 s.
  // The wait stops at zero, so a total of 0.3 s still takes about 0.5 s.
  if (_usePopOut) remaining = std::max(0.f, remaining - _popOutDuration);
  co_await engine::WaitForSeconds(remaining);
  if (_usePopOut) co_await PopOut();
  engine::Object::Destroy(gameObject());
}

engine::Routine RagdollObject::ColorFade() {
  std::vector<engine::Ref<engine::Material>> materials;
  std::vector<engine::Color> from;
  for (const auto& r : _renderers)
    if (engine::MeshRenderer* mr = r.get())
      for (engine::Material* m : mr->materials()) {
        // Starting colours are read once, so each step blends from the original and not from the
        // last blend. from[i] belongs to materials[i].
        materials.push_back(m);
        from.push_back(m->color());
      }
  const float start = engine::Time::time();
  for (float e = 0.f; e < _changeColorDuration; e = engine::Time::time() - start) {
    for (std::size_t i = 0; i < materials.size(); ++i)
      if (engine::Material* m = materials[i].get())
        m->SetColor(engine::Color::Lerp(from[i], _activatedColor, e / _changeColorDuration));
    co_await engine::WaitForFixedUpdate{};
  }
  // The loop stops short of a full blend and is skipped for a zero duration, so the final colour
  // is set here.
  for (const auto& ref : materials)
    if (engine::Material* m = ref.get()) m->SetColor(_activatedColor);
}

engine::Routine RagdollObject::PopOut() {
  const engine::Vector3 from = transform()->localScale();
  const float start = engine::Time::time();
  for (float e = 0.f; e < _popOutDuration; e = engine::Time::time() - start) {
    transform()->SetLocalScale(from * _popOutCurve.Evaluate(e / _popOutDuration));
    co_await engine::WaitForFixedUpdate{};
  }
  // The part ends at zero size whatever the curve's last value is.
  transform()->SetLocalScale(engine::Vector3(0.f));
}

}  // namespace Gravelmarch
