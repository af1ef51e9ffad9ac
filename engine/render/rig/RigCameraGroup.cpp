/*
 * Films through one of its child cameras and blends when the choice changes. UpdatePose updates
 * the live children, lets Choose pick one and has FilmThrough produce the pose, which is stored
 * for pose() and as the start of the next blend.
 */
#include "engine/render/rig/RigCameraGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

GM_REGISTER(RigCameraGroup, "Engine.CameraRig.CameraGroup") { t.Field("defaultBlend", &RigCameraGroup::defaultBlend); }

std::vector<RigCamera*> RigCameraGroup::ChildCameras() const {
  std::vector<RigCamera*> out;
  for (Transform* child : transform()->children())
    if (auto* c = child->gameObject()->GetComponent<RigCamera>()) out.push_back(c);
  return out;
}

void RigCameraGroup::OnEnable() {
  RigCamera::OnEnable();
  live_ = {};
  blend_.reset();
  // Seeds the stored pose from its own transform, so pose() is usable before the first update.
  pose_ = RigCamera::pose();
}

RigCamera* RigCameraGroup::Choose(const std::vector<RigCamera*>& children, float) {
  RigCamera* best = nullptr;
  for (RigCamera* c : children)
    if (c->IsLive() && (!best || c->priority > best->priority)) best = c;
  return best;
}

RigPose RigCameraGroup::UpdatePose(float deltaTime) {
  const std::vector<RigCamera*> children = ChildCameras();
  // Children that are not picked are updated too, so their damping keeps running and Choose
  // compares current poses.
  for (RigCamera* c : children)
    if (c->IsLive()) c->UpdatePose(deltaTime);
  pose_ = FilmThrough(Choose(children, deltaTime), deltaTime);
  return pose_;
}

RigPose RigCameraGroup::FilmThrough(RigCamera* chosen, float deltaTime) {
  RigCamera* previous = live_.get();
  if (chosen != previous) {
    // `pose_` still holds the last update's result here, which makes it the start of a new blend,
    // even one that interrupts another. Going to or from no child cuts.
    const RigBlendDefinition& d = BlendInto(chosen);
    if (previous && chosen && d.style != RigBlendStyle::Cut && d.duration > 0.f)
      blend_ = RigBlend{pose_, chosen, d, d.duration, 0.f};
    else blend_.reset();
    live_ = chosen;
  }
  RigPose target = chosen ? chosen->pose() : RigCamera::UpdatePose(deltaTime);
  if (blend_) {
    blend_->timeInBlend += deltaTime;
    if (blend_->IsComplete()) blend_.reset();
    else target = BlendPoses(blend_->from, target, blend_->Weight());
  }
  return target;
}

}  // namespace engine
