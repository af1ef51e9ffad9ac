/*
 * Switches the view between two managed cameras by rig priority, hands the blend settings to the
 * rig brain and calls back when the blend's time is up. Play starts a routine on the camera
 * manager that measures unscaled time against start_ and runDuration_. UpdateDuration rewrites
 * those two values in mid-blend, and Kill stops the routine.
 */
#include "devtools/CameraManager/Transition.h"

#include "devtools/CameraManager/CameraManager.h"
#include "devtools/CameraManager/ManagedCamera.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::CameraManager {

GM_REGISTER(Transition, "CorvalleTools.CameraManager.Transition") {
  t.Field("duration", &Transition::duration);
  t.Field("style", &Transition::style);
  t.Field("curve", &Transition::curve);
}

std::unique_ptr<Transition> Transition::Create(float duration, engine::RigBlendStyle style) {
  auto t = std::make_unique<Transition>();
  t->duration = duration;
  t->style = style;
  return t;
}

std::unique_ptr<Transition> Transition::Create(float duration, const engine::AnimationCurve& curve) {
  auto t = Create(duration, engine::RigBlendStyle::Custom);
  t->curve = curve;
  return t;
}

// Leaves out the cameras, callback, progression and routine, so a copy begins unplayed.
std::unique_ptr<Transition> Transition::Copy() const {
  auto t = std::make_unique<Transition>();
  t->SetName(name());
  t->duration = duration;
  t->style = style;
  t->curve = curve;
  return t;
}

void Transition::Play(ManagedCamera* out, ManagedCamera* in, std::function<void()> cb) {
  managedCameraOut = out;
  managedCameraIn = in;
  callback = std::move(cb);
  CameraManager* manager = CameraManager::RegisteredInstance();
  // Set ahead of the priority changes below, so the settings are in place before the rig cameras
  // swap rank.
  if (manager)
    if (engine::RigBrain* brain = manager->Brain()) brain->defaultBlend = {style, duration, curve};
  if (out) {
    out->Deactivate();
    if (engine::RigCamera* rig = out->RigCamera()) rig->priority = -1;
  }
  if (in) {
    in->Activate();
    if (engine::RigCamera* rig = in->RigCamera()) rig->priority = 1;
  }
  // Waiting needs both cameras and a manager to run the routine; otherwise the callback fires
  // before Play returns.
  if (out && in && manager) {
    progression = 0.f;
    start_ = engine::Time::unscaledTime();
    // A separate copy, so UpdateDuration can stretch this run without altering the asset's own
    // duration.
    runDuration_ = duration;
    endRoutine_ = manager->StartRoutine(CallbackEndBlend());
  } else {
    progression = 1.f;
    if (callback) callback();
  }
}

// Reads start_ and runDuration_ anew each frame, so the end can move while it waits. With a start
// of 10 and a duration of 0.5, progression at 10.2 is 0.4. A zero duration skips the loop and so
// the division.
engine::Routine Transition::CallbackEndBlend() {
  while (engine::Time::unscaledTime() < start_ + runDuration_) {
    progression = (engine::Time::unscaledTime() - start_) / runDuration_;
    co_await engine::NextFrame{};
  }
  progression = 1.f;
  if (callback) callback();
}

void Transition::Kill(bool withCallback) {
  // A finished run has already called back.
  if (progression >= 1.f) return;
  if (CameraManager* manager = CameraManager::RegisteredInstance()) manager->StopRoutine(endRoutine_);
  endRoutine_ = {};
  if (withCallback && callback) callback();
}

void Transition::UpdateDuration(float newDuration, UpdateDurationTypes type) {
  CameraManager* manager = CameraManager::RegisteredInstance();
  engine::RigBrain* brain = manager ? manager->Brain() : nullptr;
  engine::RigBlend* blend = brain ? brain->activeBlend() : nullptr;
  if (!blend || blend->IsComplete()) return;
  // Scaling the time in the blend by the old duration is meaningless from 0.
  if (blend->duration <= 0.f) return;
  const float remaining = blend->duration - blend->timeInBlend;
  if (type == UpdateDurationTypes::Longer && newDuration < remaining) return;
  if (type == UpdateDurationTypes::Shorter && newDuration > remaining) return;
  // Keeps the completed fraction: 0.5 s into a 2 s blend, a new duration of 1 gives 0.25 s, still
  // a quarter done.
  blend->timeInBlend = blend->timeInBlend / blend->duration * newDuration;
  blend->duration = newDuration;
  // The end callback follows the blend it waits for.
  if (endRoutine_.IsRunning()) {
    // Back-dates the start so that the elapsed time equals the blend's rescaled time.
    start_ = engine::Time::unscaledTime() - blend->timeInBlend;
    runDuration_ = newDuration;
  }
}

}  // namespace CorvalleTools::CameraManager
