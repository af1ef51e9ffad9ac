/*
 * Emits, moves and retires particles on the CPU, with Update passing the frame's time to Simulate.
 * Emitting and playing are separate states: emission ends by Stop or at the end of the duration,
 * while playing lasts until the last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace engine {

GM_REGISTER(ParticleSystem, "ParticleSystem") {
  t.Field("duration", &ParticleSystem::duration);
  t.Field("looping", &ParticleSystem::looping);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("startLifetime", &ParticleSystem::startLifetime);
  t.Field("startSpeed", &ParticleSystem::startSpeed);
  t.Field("startSize", &ParticleSystem::startSize);
  t.Field("startColor", &ParticleSystem::startColor);
  t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
  t.Field("blendMode", &ParticleSystem::blendMode);
  t.Field("rateOverTime", &ParticleSystem::rateOverTime);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("seed", &ParticleSystem::seed);
}

void ParticleSystem::Awake() { random_.InitState(seed); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Playing again while emitting does not restart the clock; after a Stop it does, and particles
  // still alive carry on.
  if (emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.f;
  emitDebt_ = 0.f;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform()->position();
  // Particles over the cap are dropped, not postponed, because Simulate has already taken them off
  // the debt.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = random_.onUnitSphere() * startSpeed;
    p.remainingLifetime = startLifetime;
    p.startLifetime = startLifetime;
    particles_.push_back(p);
  }
  if (!particles_.empty()) playing_ = true;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  // With a lifetime of 5 and 4 remaining, the age is 0.2; a zero lifetime counts as newborn
  // instead of dividing by zero.
  const float age = p.startLifetime > 0.f ? 1.f - p.remainingLifetime / p.startLifetime : 0.f;
  return startColor * colorOverLifetime.Evaluate(age);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.f) return;
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    p.position += p.velocity * dt;
  }
  // Runs before emission, so expired particles free room under the cap and new ones first move in
  // the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.f; });
  if (emitting_) {
    float active = dt;
    time_ += dt;
    if (time_ >= duration) {
      if (looping && duration > 0.f) {
        time_ = std::fmod(time_, duration);
      } else {
        // Only the part of the step inside the duration emits: from 4.9 with a step of 0.3 and a
        // duration of 5, that is 0.1.
        active -= time_ - duration;
        emitting_ = false;
      }
    }
    // Carries fractions between steps. At 10 per second and steps of 0.016, each adds 0.16, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += rateOverTime * std::max(0.f, active);
    const int n = static_cast<int>(std::floor(emitDebt_));
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
