/*
 * Computes a camera shake as a matrix built from noise that depends on game time. Create and Copy
 * only fill in settings; Initialize then has to set the start time and seed before ComputeMatrix
 * gives a shake of its own. Progress drives both the fading of the extents and the end of a shake
 * that does not loop. Stop turns a running shake into a fade-out, after which IsDone lets the
 * manager drop it.
 */
#include "devtools/CameraManager/Shake.h"

#include <cmath>
#include <numbers>

#include "devtools/CameraManager/CameraManager.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/math/Perlin.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::CameraManager {

GM_REGISTER(Shake, "CorvalleTools.CameraManager.Shake") {
  t.Field("smooth", &Shake::smooth);
  t.Field("noise", &Shake::noise);
  t.Field("moveExtent", &Shake::moveExtent);
  t.Field("rotateExtent", &Shake::rotateExtent);
  t.Field("speed", &Shake::speed);
  t.Field("loop", &Shake::loop);
  t.Field("duration", &Shake::duration);
}

std::unique_ptr<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, engine::Vector3 moveExtent,
                                     engine::Vector3 rotateExtent, float speed, bool loop, float duration) {
  auto s = std::make_unique<Shake>();
  s->smooth = smooth;
  s->noise = noise;
  s->moveExtent = moveExtent;
  s->rotateExtent = rotateExtent;
  s->speed = speed;
  s->loop = loop;
  s->duration = duration;
  return s;
}

std::unique_ptr<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, engine::Vector3 moveExtent,
                                     engine::Vector3 rotateExtent, float speed) {
  // Loops, so the duration passed here serves as the fade-in time.
  return Create(smooth, noise, moveExtent, rotateExtent, speed, true, TRANSITION_DURATION);
}

std::unique_ptr<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, engine::Vector3 moveExtent,
                                     engine::Vector3 rotateExtent, float speed, float duration) {
  return Create(smooth, noise, moveExtent, rotateExtent, speed, false, duration);
}

// Start time and seed are not carried over; Initialize gives the copy its own.
std::unique_ptr<Shake> Shake::Copy() const {
  auto s = Create(smooth, noise, moveExtent, rotateExtent, speed, loop, duration);
  s->SetName(name());
  return s;
}

// Gives an empty reference when no manager is registered.
engine::Ref<Shake> Shake::Play() const {
  CameraManager* m = CameraManager::RegisteredInstance();
  return m ? m->ShakePlay(*this) : engine::Ref<Shake>();
}

void Shake::Initialize() {
  startTime = engine::Time::time();
  // A separate seed for each axis keeps the three from moving in step, and shakes started together
  // from looking alike.
  seed = {engine::Random::Range(0.f, SEED_RANGE), engine::Random::Range(0.f, SEED_RANGE),
          engine::Random::Range(0.f, SEED_RANGE)};
  if (loop) {
    duration = TRANSITION_DURATION;  // the fade-in
    // A loop has no end to fade towards. Left as they were, these modes would fade to nothing and
    // keep a still shake running, so the fade-out part is removed.
    if (smooth == SmoothTypes::EaseInOut) smooth = SmoothTypes::EaseIn;
    else if (smooth == SmoothTypes::EaseOut) smooth = SmoothTypes::Constant;
  }
}

float Shake::Progress() const {
  // A zero-length shake is over as soon as it starts.
  if (duration <= 0.f) return 1.f;
  const float t = engine::Mathf::Clamp01((engine::Time::time() - startTime) / duration);
  // Follows a quarter sine wave, quick at first and slow at the end: halfway through the duration
  // it is already about 0.71.
  return std::sin(t * std::numbers::pi_v<float> / 2.f);
}

bool Shake::IsDone() const { return !loop && Progress() >= 1.f; }

engine::Vector3 Shake::AdjustExtents(engine::Vector3 extents, SmoothTypes type) const {
  const float p = Progress();
  switch (type) {
    case SmoothTypes::Constant: return extents;
    case SmoothTypes::EaseIn: return engine::Vec::Slerp(engine::Vector3(0.f), extents, p);
    case SmoothTypes::EaseOut: return engine::Vec::Slerp(extents, engine::Vector3(0.f), p);
    case SmoothTypes::EaseInOut:
      // Progress passes 0.5 a third of the way through, as the sine of 30 degrees is 0.5. The rise
      // takes that first third and the fall the rest.
      return p < 0.5f ? AdjustExtents(extents, SmoothTypes::EaseIn) : AdjustExtents(extents, SmoothTypes::EaseOut);
  }
  return extents;
}

engine::Vector3 Shake::ApplyNoise(engine::Vector3 target, engine::Vector3 amplitude) const {
  engine::Vector3 out;
  for (int i = 0; i < 3; ++i) {
    const float v = target[i];
    // Perlin noise is centred by taking off 0.5 and doubled to span the amplitude: with amplitude
    // 2, a sample of 0.75 gives 1. The other branch swings between minus and plus the amplitude.
    out[i] = noise == NoiseTypes::Perlin ? 2.f * amplitude[i] * (engine::Perlin(v, v) - 0.5f)
                                         : amplitude[i] * std::sin(v);
  }
  return out;
}

engine::Matrix4x4 Shake::ComputeMatrix() const {
  const float t = engine::Time::time();
  // Speed scales how fast the noise is crossed, not how long the shake lasts. Movement and
  // rotation read the same positions, so they stay in step.
  const engine::Vector3 target = speed * (seed + engine::Vector3(t));
  const engine::Vector3 zero(0.f);
  const engine::Vector3 offset = moveExtent == zero ? zero : ApplyNoise(target, AdjustExtents(moveExtent, smooth));
  const engine::Quaternion rotation = rotateExtent == zero
                                          ? engine::Quat::Identity()
                                          : engine::Quat::Euler(ApplyNoise(target, AdjustExtents(rotateExtent, smooth)));
  return engine::Matrix::TRS(offset, rotation, engine::Vector3(1.f));
}

void Shake::Stop(bool immediate) {
  // A shake that does not loop and lasts a second or less is left to run out, even when immediate
  // is set.
  if (!loop && duration <= 1.f) return;
  // While loop is true, IsDone stays false and the shake would never leave the manager's list.
  loop = false;
  smooth = SmoothTypes::EaseOut;
  duration = TRANSITION_DURATION;
  // Progress counts from here again, so the fade-out begins now, or one second in when immediate.
  startTime = engine::Time::time() - (immediate ? 1.f : 0.f);
}

}  // namespace CorvalleTools::CameraManager
