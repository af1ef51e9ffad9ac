/*
 * Drives the main camera from the rig cameras. Each update poses the candidates, picks one, starts
 * or drops a blend when the pick changes, then writes the resulting pose to the transform and
 * Camera component. Listeners hear of a change before the new pose is applied, and of the update
 * after it.
 */
#include "engine/render/rig/RigBrain.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"

namespace engine {

GM_REGISTER(RigBrain, "Engine.CameraRig.Brain") {
  t.ExecutionOrder(RigBrain::kExecutionOrder);
  t.Field("defaultBlend", &RigBrain::defaultBlend);
}

void RigBrain::LateUpdate() { ManualUpdate(Time::unscaledDeltaTime()); }

RigPose RigBrain::CurrentPose() const {
  RigPose p{transform()->position(), transform()->rotation(), {}};
  if (const Camera* cam = GetComponent<Camera>()) {
    p.lens.fieldOfView = cam->fieldOfView;
    p.lens.nearClipPlane = cam->nearClipPlane;
    p.lens.farClipPlane = cam->farClipPlane;
  }
  return p;
}

void RigBrain::ManualUpdate(float dt) {
  RigCamera* best = nullptr;
  for (RigCamera* c : RigCamera::LiveCameras()) {
    if (c->managingGroup()) continue;  // its group films through it
    c->UpdatePose(dt);
    // The list is in order of going live, so >= lets the latest win a tie.
    if (!best || c->priority >= best->priority) best = c;
  }
  RigCamera* previous = active_.get();
  if (best != previous) {
    const bool blend = previous && best && defaultBlend.style != RigBlendStyle::Cut && defaultBlend.duration > 0.f;
    // The start is read back from the transform, so a change in the middle of a blend continues
    // from the in-between view instead of jumping. The first camera ever picked has no predecessor
    // and cuts.
    if (blend) blend_ = RigBlend{CurrentPose(), best, defaultBlend, defaultBlend.duration, 0.f};
    else blend_.reset();
    active_ = best;
    // Raised once `blend_` and `active_` are set, so a listener can already adjust the new blend
    // through activeBlend().
    CameraActivated.Raise(previous, best);
  }
  if (!best) {
    // With no candidate the transform and lens stay as they were, but Updated is still raised.
    blend_.reset();
    Updated.Raise();
    return;
  }
  // Reads the pose without updating again; a second UpdatePose would advance the follow damping
  // twice in one frame.
  RigPose target = best->pose();
  if (blend_) {
    if (blend_->to.get() != best) blend_.reset();
  }
  if (blend_) {
    blend_->timeInBlend += dt;
    if (blend_->IsComplete()) {
      blend_.reset();
    } else {
      target = BlendPoses(blend_->from, target, blend_->Weight());
    }
  }
  Apply(target);
  Updated.Raise();
}

void RigBrain::Apply(const RigPose& pose) {
  transform()->SetPosition(pose.position);
  transform()->SetRotation(pose.rotation);
  if (Camera* cam = GetComponent<Camera>()) {
    cam->fieldOfView = pose.lens.fieldOfView;
    cam->nearClipPlane = pose.lens.nearClipPlane;
    cam->farClipPlane = pose.lens.farClipPlane;
  }
}

}  // namespace engine
