/*
 * Animates from code by calling an update callback with a ratio from 0 to 1 on unscaled time. Play
 * starts Running on AnimationService and keeps the handle, through which Stop and the destructor
 * end it. The Move, Scale and Rotate factories build literals whose callback mixes two values
 * along a curve and writes the result to a transform. They do not start anything: the caller has
 * to call Play and keep the pointer, because destroying the literal stops it.
 */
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

// Running uses this object's members after every wait, so it has to end before they do.
AnimationLiteral::~AnimationLiteral() { Stop(); }

AnimationLiteral& AnimationLiteral::Play(float delay, std::function<void()> onEnd) {
  // One literal runs one routine at a time; the end callback of the play cut short here is not
  // called.
  Stop();
  // The first step can run to the end inside this call, and its end callback may play the literal
  // again. The finished handle must not replace the one that inner play stored.
  const engine::RoutineHandle h = AnimationService::Play(Running(delay, std::move(onEnd)));
  // A literal that ended in its first step has nothing to record.
  if (h.IsRunning()) routine_ = h;
  return *this;
}

// The handle is read only while the host lives: a literal may outlive the engine.
bool AnimationLiteral::IsPlaying() const { return AnimationService::Existing() && routine_.IsRunning(); }

// Sends no last update, so the target stays where the latest one left it.
AnimationLiteral& AnimationLiteral::Stop() {
  if (IsPlaying()) AnimationService::Stop(routine_);
  routine_ = {};
  return *this;
}

engine::Routine AnimationLiteral::Running(float delay, std::function<void()> onEnd) {
  if (delay > 0.f) {
    // Puts the target in its start pose for the length of the delay.
    if (UpdateCallback) UpdateCallback(0.f);
    co_await engine::WaitForSecondsRealtime(delay);
  }
  bool reversed = false;
  // A Duration of 0 or less skips the loop for every playback type, leaving one update with 1 and
  // then the end callback.
  for (float timer = 0.f; timer < Duration;) {
    // The timer stands still while paused, so the pass resumes at the same ratio. The delay above
    // does not look at Paused.
    if (Paused) {
      co_await engine::NextFrame();
      continue;
    }
    // With a Duration of 0.5 and a timer of 0.2 the ratio is 0.4, or 0.6 on a reversed pass.
    const float r = timer / Duration;
    if (UpdateCallback) UpdateCallback(reversed ? 1.f - r : r);
    timer += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
    if (timer < Duration) continue;
    // Resetting the timer keeps the loop going, so the end callback is not reached while Duration
    // stays above 0. Time beyond the end is dropped. A loop goes on from 0 without sending 1,
    // whereas a ping-pong starts its reversed pass at 1.
    if (PlayBackType == PlayBack::Loop) {
      timer = 0.f;
    } else if (PlayBackType == PlayBack::PingPong) {
      timer = 0.f;
      reversed = !reversed;
    }
  }
  // The loop leaves before sending the end. With a Duration of 0.5 and frames of 0.2 it sends 0,
  // 0.4 and 0.8, and this line adds the 1.
  if (UpdateCallback) UpdateCallback(1.f);
  // Forgotten first: an end callback may play this literal again.
  routine_ = {};
  if (onEnd) onEnd();
}

namespace {

using Ptr = AnimationLiteral::Ptr;

engine::Vector3 PositionOf(const engine::Transform& t, bool local) { return local ? t.localPosition() : t.position(); }

void Place(engine::Transform& t, engine::Vector3 p, bool local) {
  if (local) t.SetLocalPosition(p);
  else t.SetPosition(p);
}

// A curve value outside 0 to 1 overshoots: from 0 to 10, a `c` of 1.1 gives 11.
engine::Vector3 LerpUnclamped(engine::Vector3 a, engine::Vector3 b, float c) { return a + (b - a) * c; }

// A literal writing `mix(from, to, c)` into the target while it lives, c read off the curve.
template <class V, class Mix, class Write>
Ptr Interpolating(engine::Transform& target, V from, V to, float duration, const engine::AnimationCurve& curve, Mix mix,
                  Write write) {
  // A Ref, so updates do nothing once the target is gone. The curve is captured by value, and the
  // caller's own may go after this call.
  engine::Ref<engine::Transform> t(&target);
  return std::make_unique<AnimationLiteral>(duration, [t, from, to, curve, mix, write](float ratio) {
    if (engine::Transform* x = t.get()) write(*x, mix(from, to, Transition::Through(&curve, ratio)));
  });
}

}  // namespace

Ptr AnimationLiteral::Move(engine::Transform& target, engine::Vector3 to, float duration,
                           const engine::AnimationCurve& curve, bool local) {
  // The start is read here, when the literal is built, not at Play. A target moved in between
  // jumps back to this position on the first update.
  return Move(target, PositionOf(target, local), to, duration, curve, local);
}

Ptr AnimationLiteral::Move(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                           const engine::AnimationCurve& curve, bool local) {
  return Interpolating(target, from, to, duration, curve, LerpUnclamped,
                       [local](engine::Transform& x, engine::Vector3 p) { Place(x, p, local); });
}

Ptr AnimationLiteral::Move(engine::Transform& target, engine::Transform& to, float duration,
                           const engine::AnimationCurve& curve, bool local) {
  engine::Ref<engine::Transform> t(&target), destination(&to);
  // The start is fixed now, but the destination's position is read on every update, so the move
  // follows a destination that is itself moving. If either transform is gone, nothing is written,
  // yet the literal runs on to its end callback.
  const engine::Vector3 from = PositionOf(target, local);
  return std::make_unique<AnimationLiteral>(duration, [t, destination, from, curve, local](float ratio) {
    engine::Transform* x = t.get();
    engine::Transform* d = destination.get();
    if (x && d) Place(*x, LerpUnclamped(from, PositionOf(*d, local), Transition::Through(&curve, ratio)), local);
  });
}

Ptr AnimationLiteral::Scale(engine::Transform& target, engine::Vector3 to, float duration,
                            const engine::AnimationCurve& curve) {
  // As with Move, the current scale is taken once, at building time.
  return Scale(target, target.localScale(), to, duration, curve);
}

Ptr AnimationLiteral::Scale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                            const engine::AnimationCurve& curve) {
  return Interpolating(target, from, to, duration, curve, LerpUnclamped,
                       [](engine::Transform& x, engine::Vector3 s) { x.SetLocalScale(s); });
}

Ptr AnimationLiteral::Rotate(engine::Transform& target, engine::Vector3 to, float duration,
                             const engine::AnimationCurve& curve, bool local) {
  // `local` has to pick the same space for reading the start as for writing the result, so it is
  // passed on.
  return Rotate(target, local ? target.localEulerAngles() : target.eulerAngles(), to, duration, curve, local);
}

Ptr AnimationLiteral::Rotate(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                             const engine::AnimationCurve& curve, bool local) {
  // The angles are mixed as a vector, not turned into quaternions first, so the path can differ
  // from that of the quaternion overload.
  return Interpolating(target, from, to, duration, curve, engine::Vec::SlerpUnclamped,
                       [local](engine::Transform& x, engine::Vector3 angles) {
                         if (local) x.SetLocalEulerAngles(angles);
                         else x.SetEulerAngles(angles);
                       });
}

Ptr AnimationLiteral::Rotate(engine::Transform& target, engine::Quaternion to, float duration,
                             const engine::AnimationCurve& curve, bool local) {
  return Rotate(target, local ? target.localRotation() : target.rotation(), to, duration, curve, local);
}

Ptr AnimationLiteral::Rotate(engine::Transform& target, engine::Quaternion from, engine::Quaternion to, float duration,
                             const engine::AnimationCurve& curve, bool local) {
  // Quaternions hold no full turns: ends 360 degrees apart are the same rotation here.
  return Interpolating(target, from, to, duration, curve, engine::Quat::SlerpUnclamped,
                       [local](engine::Transform& x, engine::Quaternion q) {
                         if (local) x.SetLocalRotation(q);
                         else x.SetRotation(q);
                       });
}

}  // namespace CorvalleTools::Menus
