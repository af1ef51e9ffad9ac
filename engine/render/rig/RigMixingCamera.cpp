/*
 * Films a weighted average of the live child cameras, accumulating position, field of view and
 * rotation in one pass over them.
 */
#include "engine/render/rig/RigMixingCamera.h"

#include <cmath>

#include "engine/math/Quat.h"

namespace engine {

GM_REGISTER(RigMixingCamera, "Engine.CameraRig.MixingCamera") { t.Field("weights", &RigMixingCamera::weights); }

RigPose RigMixingCamera::UpdatePose(float deltaTime) {
  const std::vector<RigCamera*> children = ChildCameras();
  RigPose mixed;
  float total = 0.f, heaviest = 0.f;
  Vector3 position(0.f);
  float fov = 0.f;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RigCamera* c = children[i];
    if (!c->IsLive()) continue;
    // Updated before the weight is looked at, so a child at zero weight keeps following its
    // targets.
    const RigPose p = c->UpdatePose(deltaTime);
    // Weights are matched to all children, live or not, so disabling one does not shift the
    // others. Missing, negative or non-finite weights count as zero.
    const float w = i < weights.size() && std::isfinite(weights[i]) && weights[i] > 0.f ? weights[i] : 0.f;
    if (w <= 0.f) continue;
    // With weights 1 and 3, the first rotation is taken whole and the second pulls it by 3/4.
    total += w;
    position += p.position * w;
    fov += p.lens.fieldOfView * w;
    // Running blend: each child pulls the mean toward itself by its share so far.
    mixed.rotation = total == w ? p.rotation : Quat::Slerp(mixed.rotation, p.rotation, w / total);
    if (w > heaviest) {
      heaviest = w;
      // Supplies the clip planes; the field of view is replaced by the average below.
      mixed.lens = p.lens;
    }
  }
  if (total <= 0.f) {
    SetPose(RigCamera::UpdatePose(deltaTime));
    return pose();
  }
  mixed.position = position / total;
  mixed.lens.fieldOfView = fov / total;
  SetPose(mixed);
  return mixed;
}

}  // namespace engine
