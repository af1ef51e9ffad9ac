#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/rig/RigBlend.h"

namespace engine {

class Camera;

// On the main camera: each late update it films through the live rig camera with the
// highest priority (the latest to go live among equals), blending to a new one with the
// default blend on unscaled time.
class RigBrain : public Behaviour {
  GM_OBJECT(RigBrain, Behaviour)
 public:
  static constexpr int kExecutionOrder = 1000;  // after everything that moves targets

  RigBlendDefinition defaultBlend;

  RigCamera* activeCamera() const { return active_.get(); }
  // The blend in progress, or none; its duration and time can be changed.
  RigBlend* activeBlend() { return blend_ ? &*blend_ : nullptr; }
  bool IsBlending() const { return blend_.has_value(); }
  // (from, to) when the live camera changes.
  Event<RigCamera*, RigCamera*> CameraActivated;
  // After each update has placed the camera (effects on the view go on top here).
  Event<> Updated;

  void LateUpdate() override;
  // One update now, for code that moved cameras after this frame's late update.
  void ManualUpdate(float unscaledDeltaTime);

 private:
  void Apply(const RigPose& pose);
  RigPose CurrentPose() const;
  Ref<RigCamera> active_;
  std::optional<RigBlend> blend_;
};

}  // namespace engine
