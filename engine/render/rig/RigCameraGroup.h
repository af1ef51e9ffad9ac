#pragma once
#include <optional>
#include <vector>

#include "engine/render/rig/RigBlend.h"
#include "engine/render/rig/RigCamera.h"

namespace engine {

// A rig camera that films through the rig cameras on its child objects, which the brain
// then leaves out of its own choice. Each update it updates every live child, picks the
// one to film through (`Choose`) and blends to a newly picked one with `BlendInto`'s
// definition (`defaultBlend` unless a kind says otherwise). Without a child to film
// through it films as a plain rig camera.
class RigCameraGroup : public RigCamera {
  GM_OBJECT(RigCameraGroup, RigCamera)
 public:
  RigBlendDefinition defaultBlend;

  bool ManagesChildren() const override { return true; }
  RigPose UpdatePose(float deltaTime) override;
  RigPose pose() const override { return pose_; }

  // The rig cameras on its direct children in sibling order, live or not.
  std::vector<RigCamera*> ChildCameras() const;
  // The child it films through now, if any.
  RigCamera* liveChild() const { return live_.get(); }
  bool IsBlending() const { return blend_.has_value(); }

  void OnEnable() override;

 protected:
  // The child to film through this frame: by default the live one with the highest
  // priority, the first in sibling order among equals.
  virtual RigCamera* Choose(const std::vector<RigCamera*>& children, float deltaTime);
  virtual const RigBlendDefinition& BlendInto(RigCamera* /*child*/) const { return defaultBlend; }
  // Its pose this frame from its updated children (the chosen one blended in).
  RigPose FilmThrough(RigCamera* chosen, float deltaTime);
  void SetPose(const RigPose& p) { pose_ = p; }

 private:
  Ref<RigCamera> live_;
  std::optional<RigBlend> blend_;
  RigPose pose_;
};

}  // namespace engine
