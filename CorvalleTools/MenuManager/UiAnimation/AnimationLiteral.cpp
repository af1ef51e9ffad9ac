#include "CorvalleTools/MenuManager/UiAnimation/AnimationLiteral.h"

#include "CorvalleTools/MenuManager/Transition.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

AnimationLiteral::AnimationLiteral(float duration, LitteralEventHandler updateCallback, PlayBack playBackType)
    : UpdateCallback(std::move(updateCallback)), Duration(duration), PlayBackType(playBackType) {}

AnimationLiteral::~AnimationLiteral() { Stop(); }

AnimationLiteral& AnimationLiteral::Play(float delay, std::function<void()> onEnd) {
  Stop();
  const engine::RoutineHandle h = AnimationService::Play(Running(delay, std::move(onEnd)));
  // A literal that ended in its first step has nothing to record.
  if (h.IsRunning()) routine_ = h;
  return *this;
}

// The handle is read only while the host lives: a literal may outlive the engine.
bool AnimationLiteral::IsPlaying() const { return AnimationService::Existing() && routine_.IsRunning(); }

AnimationLiteral& AnimationLiteral::Stop() {
  if (IsPlaying()) AnimationService::Stop(routine_);
  routine_ = {};
  return *this;
}

engine::Routine AnimationLiteral::Running(float delay, std::function<void()> onEnd) {
  if (delay > 0.f) {
    if (UpdateCallback) UpdateCallback(0.f);
    co_await engine::WaitForSecondsRealtime(delay);
  }
  bool reversed = false;
  for (float timer = 0.f; timer < Duration;) {
    if (Paused) {
      co_await engine::NextFrame();
      continue;
    }
    const float r = timer / Duration;
    if (UpdateCallback) UpdateCallback(reversed ? 1.f - r : r);
    timer += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
    if (timer < Duration) continue;
    if (PlayBackType == PlayBack::Loop) {
      timer = 0.f;
    } else if (PlayBackType == PlayBack::PingPong) {
      timer = 0.f;
      reversed = !reversed;
    }
  }
  if (UpdateCallback) UpdateCallback(1.f);
  // Forgotten first: an end callback may play this literal again.
  routine_ = {};
  if (onEnd) onEnd();
}

namespace {

using Ptr = AnimationLiteral::Ptr;

Ptr Make(float duration, AnimationLiteral::LitteralEventHandler update) {
  return std::make_unique<AnimationLiteral>(duration, std::move(update));
}

engine::Vector3 PositionOf(const engine::Transform& t, bool local) { return local ? t.localPosition() : t.position(); }

void Place(engine::Transform& t, engine::Vector3 p, bool local) {
  if (local) t.SetLocalPosition(p);
  else t.SetPosition(p);
}

}  // namespace

Ptr AnimationLiteral::Move(engine::Transform& target, engine::Vector3 to, float duration,
                           const engine::AnimationCurve& curve, bool local) {
  return Move(target, PositionOf(target, local), to, duration, curve, local);
}

Ptr AnimationLiteral::Move(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                           const engine::AnimationCurve& curve, bool local) {
  engine::Ref<engine::Transform> t(&target);
  return Make(duration, [t, from, to, curve, local](float ratio) {
    if (engine::Transform* x = t.get()) Place(*x, from + (to - from) * Transition::Through(&curve, ratio), local);
  });
}

Ptr AnimationLiteral::Move(engine::Transform& target, engine::Transform& to, float duration,
                           const engine::AnimationCurve& curve, bool local) {
  engine::Ref<engine::Transform> t(&target), destination(&to);
  const engine::Vector3 from = PositionOf(target, local);
  return Make(duration, [t, destination, from, curve, local](float ratio) {
    engine::Transform* x = t.get();
    engine::Transform* d = destination.get();
    if (x && d) Place(*x, from + (PositionOf(*d, local) - from) * Transition::Through(&curve, ratio), local);
  });
}

Ptr AnimationLiteral::Scale(engine::Transform& target, engine::Vector3 to, float duration,
                            const engine::AnimationCurve& curve) {
  return Scale(target, target.localScale(), to, duration, curve);
}

Ptr AnimationLiteral::Scale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                            const engine::AnimationCurve& curve) {
  engine::Ref<engine::Transform> t(&target);
  return Make(duration, [t, from, to, curve](float ratio) {
    if (engine::Transform* x = t.get()) x->SetLocalScale(from + (to - from) * Transition::Through(&curve, ratio));
  });
}

Ptr AnimationLiteral::Rotate(engine::Transform& target, engine::Vector3 to, float duration,
                             const engine::AnimationCurve& curve, bool local) {
  return Rotate(target, local ? target.localEulerAngles() : target.eulerAngles(), to, duration, curve, local);
}

Ptr AnimationLiteral::Rotate(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                             const engine::AnimationCurve& curve, bool local) {
  engine::Ref<engine::Transform> t(&target);
  return Make(duration, [t, from, to, curve, local](float ratio) {
    engine::Transform* x = t.get();
    if (!x) return;
    const engine::Vector3 angles = engine::Vec::SlerpUnclamped(from, to, Transition::Through(&curve, ratio));
    if (local) x->SetLocalEulerAngles(angles);
    else x->SetEulerAngles(angles);
  });
}

Ptr AnimationLiteral::Rotate(engine::Transform& target, engine::Quaternion to, float duration,
                             const engine::AnimationCurve& curve, bool local) {
  return Rotate(target, local ? target.localRotation() : target.rotation(), to, duration, curve, local);
}

Ptr AnimationLiteral::Rotate(engine::Transform& target, engine::Quaternion from, engine::Quaternion to, float duration,
                             const engine::AnimationCurve& curve, bool local) {
  engine::Ref<engine::Transform> t(&target);
  return Make(duration, [t, from, to, curve, local](float ratio) {
    engine::Transform* x = t.get();
    if (!x) return;
    const engine::Quaternion q = engine::Quat::SlerpUnclamped(from, to, Transition::Through(&curve, ratio));
    if (local) x->SetLocalRotation(q);
    else x->SetRotation(q);
  });
}

}  // namespace CorvalleTools::Menus
