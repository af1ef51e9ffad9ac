/*
 * Keeps the list of live rig cameras and moves a single camera by its targets. Enabling and
 * disabling a camera adds it to and removes it from a list held by the current engine, and
 * LiveCameras hands out a snapshot of it. UpdatePose places the camera first and aims it second,
 * writing to the transform that pose() reads.
 */
#include "engine/render/rig/RigCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

GM_REGISTER(RigLens, "Engine.CameraRig.Lens") {
  t.Field("fieldOfView", &RigLens::fieldOfView);
  t.Field("nearClipPlane", &RigLens::nearClipPlane);
  t.Field("farClipPlane", &RigLens::farClipPlane);
}

GM_REGISTER(RigCamera, "Engine.CameraRig.RigCamera") {
  t.Field("priority", &RigCamera::priority);
  t.Field("lens", &RigCamera::lens);
  t.Field("follow", &RigCamera::follow);
  t.Field("followOffset", &RigCamera::followOffset);
  t.Field("followDamping", &RigCamera::followDamping);
  t.Field("lookAt", &RigCamera::lookAt);
  t.Field("lookAtOffset", &RigCamera::lookAtOffset);
}
GM_REGISTER(RigVirtualCamera, "Engine.CameraRig.VirtualCamera") {}

namespace {

// The live rig cameras of one engine, in the order they went live.
class RigCameraList : public EngineModule {
 public:
  // The module is added on first use, so each engine gets a list of its own.
  static RigCameraList& Get() {
    Engine& e = Engine::Get();
    if (auto* m = e.GetModule<RigCameraList>()) return *m;
    return *e.AddModule(std::make_unique<RigCameraList>());
  }
  void Add(RigCamera& c) {
    // Removing first prevents duplicates and moves a camera that is enabled again to the end,
    // which the brain's tie-break depends on.
    Remove(c);
    cameras.emplace_back(&c);
  }
  void Remove(RigCamera& c) {
    const ObjectId id = Ref<RigCamera>(&c).id();
    // Matches by id, and sweeps out references whose camera is gone at the same time.
    std::erase_if(cameras, [&](const Ref<RigCamera>& r) { return r.id() == id || !r; });
  }
  std::vector<Ref<RigCamera>> cameras;
};

}  // namespace

std::vector<RigCamera*> RigCamera::LiveCameras() {
  std::vector<RigCamera*> out;
  // Without a current engine the result is empty, as the module lookup below needs one.
  if (!Engine::Current()) return out;
  for (const auto& r : RigCameraList::Get().cameras)
    if (RigCamera* c = r.get(); c && c->IsLive()) out.push_back(c);
  return out;
}

void RigCamera::OnEnable() {
  RigCameraList::Get().Add(*this);
  placed_ = false;
}
void RigCamera::OnDisable() { RigCameraList::Get().Remove(*this); }

// Starts at the parent, so a group never manages itself, and climbs through ancestors of any depth
// to the nearest group. A group nested in another is managed in turn.
RigCamera* RigCamera::managingGroup() const {
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (auto* c = p->gameObject()->GetComponent<RigCamera>(); c && c->ManagesChildren()) return c;
  return nullptr;
}

RigPose RigCamera::pose() const {
  return {transform()->position(), transform()->rotation(), lens};
}

RigPose RigCamera::UpdatePose(float deltaTime) {
  Transform* t = transform();
  if (Transform* target = follow.get()) {
    const Vector3 wanted = target->position() + followOffset;
    if (followDamping > 0.f && placed_ && deltaTime > 0.f) {
      // Exponential approach: about 95% of the gap closed after `followDamping` seconds.
      const float k = 1.f - std::exp(-3.f * deltaTime / followDamping);
      t->SetPosition(t->position() + (wanted - t->position()) * k);
    } else {
      t->SetPosition(wanted);
    }
    placed_ = true;
  }
  if (Transform* target = lookAt.get()) {
    const Vector3 dir = target->position() + lookAtOffset - t->position();
    // The direction uses the position just set above. When camera and aim point coincide there is
    // no direction, so the old rotation stays.
    if (glm::dot(dir, dir) > 1e-10f) t->SetRotation(Quat::LookRotation(dir));
  }
  // The qualified call bypasses the override: a group's pose() returns its stored pose, which is
  // still that of the previous update at this point.
  return RigCamera::pose();  // its own transform, whatever a kind films
}

}  // namespace engine
