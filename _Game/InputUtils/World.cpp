/*
 * Casts the finger's screen position onto a plane collider and reports the world-space step
 * between successive held frames. Each step is a displacement, not a speed. Down sets the starting
 * point, and an up reports a zero step before the end events.
 */
#include "_Game/InputUtils/World.h"

#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"

namespace InputUtils {

GM_REGISTER(World, "InputUtils.World") { t.Field("WorldPlane", &World::WorldPlane); }

engine::Camera* World::camera() {
  // Looked up again whenever the cached reference is empty.
  if (!camera_) camera_ = engine::Camera::main();
  return camera_.get();
}

engine::Vector3 World::WorldPoint(engine::Vector2 screen) {
  engine::Collider* plane = WorldPlane.get();
  engine::Camera* cam = camera();
  if (!plane || !cam) return engine::Vector3(0.f);
  // The plane is enabled just for this cast and disabled again whether or not it hit.
  plane->SetEnabled(true);
  const float reach = engine::Vec::SqrMagnitude(plane->transform()->position() - transform()->position());
  engine::RaycastHit hit;
  const bool found = plane->Raycast(cam->ScreenPointToRay(engine::Vector3(screen, 0.f)), hit, reach);
  plane->SetEnabled(false);
  return found ? hit.point : engine::Vector3(0.f);
}

void World::OnDown(const FingerTouch& finger) {
  // Gives the first held frame a point to measure from.
  last_ = WorldPoint(finger.current);
  Input_ = engine::Vector3(0.f);
  IsOn_ = true;
  OnInputChanged.Raise(Input_);
  SingleActionOnDown.Raise();
  SingleActionOnDown.Clear();
  OnStartInput.Raise();
}

void World::OnHeld(const FingerTouch& finger) {
  const engine::Vector3 w = WorldPoint(finger.current);
  // Moving from (1, 0, 2) to (1.5, 0, 2) reports (0.5, 0, 0).
  Input_ = w - last_;
  last_ = w;
  OnInputChanged.Raise(Input_);
}

void World::OnUp(const FingerTouch&) {
  Input_ = engine::Vector3(0.f);
  IsOn_ = false;
  OnInputChanged.Raise(Input_);
  SingleActionOnUp.Raise();
  SingleActionOnUp.Clear();
  OnEndInput.Raise();
}

}  // namespace InputUtils
