#pragma once
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Types.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::CameraManager {

// A procedural camera shake: an amplitude envelope over noise, moving and turning the view.
// Playing one runs a copy in the camera manager until it is done. Runs on scaled game time.
class Shake : public engine::Asset {
  GM_OBJECT(Shake, engine::Asset)
 public:
  enum class SmoothTypes { Constant = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
  enum class NoiseTypes { Perlin = 0, Sin = 1 };
  static constexpr float TRANSITION_DURATION = 1.0f;
  static constexpr float SEED_RANGE = 1000.0f;

  SmoothTypes smooth = SmoothTypes::EaseOut;
  NoiseTypes noise = NoiseTypes::Perlin;
  engine::Vector3 moveExtent{0.f};
  engine::Vector3 rotateExtent{0.f};  // degrees
  float speed = 1.f;
  bool loop = false;
  float duration = 1.f;
  engine::Vector3 seed{0.f};
  float startTime = 0.f;

  // A looping run-time shake, and a timed one.
  static std::unique_ptr<Shake> Create(SmoothTypes smooth, NoiseTypes noise, engine::Vector3 moveExtent,
                                       engine::Vector3 rotateExtent, float speed);
  static std::unique_ptr<Shake> Create(SmoothTypes smooth, NoiseTypes noise, engine::Vector3 moveExtent,
                                       engine::Vector3 rotateExtent, float speed, float duration);
  // Its settings without the run state.
  std::unique_ptr<Shake> Copy() const;

  // Plays a copy through the camera manager; none without a manager.
  engine::Ref<Shake> Play() const;
  void Initialize();
  void Stop(bool immediate = false);
  engine::Matrix4x4 ComputeMatrix() const;
  bool IsDone() const;
  // The envelope's clock: an ease-out sine from 0 to 1 over `duration`; 1 for a zero duration.
  float Progress() const;
  engine::Vector3 AdjustExtents(engine::Vector3 extents, SmoothTypes type) const;

 private:
  static std::unique_ptr<Shake> Create(SmoothTypes smooth, NoiseTypes noise, engine::Vector3 moveExtent,
                                       engine::Vector3 rotateExtent, float speed, bool loop, float duration);
  engine::Vector3 ApplyNoise(engine::Vector3 target, engine::Vector3 amplitude) const;
};

}  // namespace CorvalleTools::CameraManager
