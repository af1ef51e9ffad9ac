#include "engine/render/PreRenderHandler.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void RunPreRenderHandlers(Camera& camera) {
  GameObject* go = camera.gameObject();
  if (!go) return;
  // By index, the size read each time: a handler may add components (destroys are deferred).
  for (std::size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    auto* handler = dynamic_cast<IPreRenderHandler*>(c);
    if (!handler || !c->GetType().IsA(Behaviour::StaticType())) continue;
    if (static_cast<Behaviour*>(c)->isActiveAndEnabled()) handler->OnPreRender();
  }
}

}  // namespace engine
