/*
 * Keeps the enabled cameras as an engine module, holding references that are resolved again on
 * every read. Get creates the module when it is missing, while Find may return null.
 */
#include "engine/render/CameraList.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace engine {

CameraList& CameraList::Get() {
  Engine& e = Engine::Get();
  if (auto* list = e.GetModule<CameraList>()) return *list;
  return *e.AddModule(std::make_unique<CameraList>());
}

CameraList* CameraList::Find() {
  Engine* e = Engine::Current();
  return e ? e->GetModule<CameraList>() : nullptr;
}

void CameraList::Add(Camera& camera) {
  // Enabling again moves the camera to the end instead of listing it twice.
  Remove(camera);
  cameras_.emplace_back(&camera);
}

void CameraList::Remove(Camera& camera) {
  const ObjectId id = Ref<Camera>(&camera).id();
  // Also drops entries whose camera is gone.
  std::erase_if(cameras_, [&](const Ref<Camera>& r) { return r.id() == id || !r; });
}

std::vector<Camera*> CameraList::cameras() const {
  std::vector<Camera*> out;
  out.reserve(cameras_.size());
  for (const auto& r : cameras_)
    if (Camera* c = r.get()) out.push_back(c);
  return out;
}

}  // namespace engine
