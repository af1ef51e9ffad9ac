#pragma once
#include <functional>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/render/rig/RigBlend.h"
#include "engine/runtime/Routine.h"

namespace CorvalleTools::CameraManager {

class ManagedCamera;

// One blend between managed cameras: its duration, style and curve set the rig brain's
// default blend; a played copy calls back when the blend's time has passed.
class Transition : public engine::Asset {
  GM_OBJECT(Transition, engine::Asset)
 public:
  enum class UpdateDurationTypes { Both = 0, Shorter = 1, Longer = 2 };

  float duration = 0.5f;
  engine::RigBlendStyle style = engine::RigBlendStyle::EaseInOut;
  engine::AnimationCurve curve;

  engine::Ref<ManagedCamera> managedCameraOut;
  engine::Ref<ManagedCamera> managedCameraIn;
  std::function<void()> callback;
  float progression = 0.f;

  float Duration() const { return duration; }
  engine::RigBlendStyle Style() const { return style; }
  const engine::AnimationCurve& Curve() const { return curve; }

  static std::unique_ptr<Transition> Create(float duration,
                                            engine::RigBlendStyle style = engine::RigBlendStyle::EaseInOut);
  static std::unique_ptr<Transition> Create(float duration, const engine::AnimationCurve& curve);
  std::unique_ptr<Transition> Copy() const;

  void Play(ManagedCamera* out, ManagedCamera* in, std::function<void()> callback = {});
  // Only while the blend runs: stops waiting for its end, calling back when asked.
  void Kill(bool callback = false);
  void UpdateDuration(float duration, UpdateDurationTypes type = UpdateDurationTypes::Both);
  bool IsRunning() const { return endRoutine_.IsRunning(); }

 private:
  engine::Routine CallbackEndBlend();
  engine::RoutineHandle endRoutine_;
  float start_ = 0.f;  // unscaled time the blend began, moved when its duration changes
  float runDuration_ = 0.f;
};

// For class scopes whose member functions are named Transition.
using TransitionAsset = Transition;

}  // namespace CorvalleTools::CameraManager
