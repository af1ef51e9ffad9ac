#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace engine {

struct Particle {
  Vector3 position{0.f};  // world space
  Vector3 velocity{0.f};
  float remainingLifetime = 0.f;
  float startLifetime = 0.f;  // what it was born with, for its age over lifetime
};

// How particles mix with what lies behind them: smoke covers it, sparks and glows add light.
enum class ParticleBlendMode { Alpha = 0, Additive = 1 };

// A CPU particle effect: emits at a rate while playing, moves particles in a straight line
// and drops them when their lifetime ends. Runs on scaled game time.
class ParticleSystem : public Behaviour {
  GM_OBJECT(ParticleSystem, Behaviour)
 public:
  float duration = 5.f;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5.f;
  float startSpeed = 5.f;
  float startSize = 1.f;  // across each particle's soft round, camera-facing spot
  Color startColor = Color::white();
  Gradient colorOverLifetime;  // times the start colour, from birth (0) to death (1)
  ParticleBlendMode blendMode = ParticleBlendMode::Alpha;
  float rateOverTime = 10.f;  // particles per second
  int maxParticles = 1000;
  int seed = 0;  // own random stream, so effects never disturb the shared one

  void Play();
  // Stops emitting; with `clear`, drops the live particles too.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);

  // Emitting, or particles still alive after the emission ended.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return time_; }
  // Start colour times the colour over lifetime at the particle's age.
  Color ColorOf(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Simulate(float dt);

  std::vector<Particle> particles_;
  RandomGenerator random_;
  float time_ = 0.f;
  float emitDebt_ = 0.f;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
