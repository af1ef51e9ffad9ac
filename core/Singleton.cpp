#include "core/Singleton.h"

#include "core/ScriptExecutionOrderAttribute.h"
#include "engine/object/Transform.h"

namespace CorvalleTools::Core {

GM_REGISTER(SingletonBase, "CorvalleTools.Core.Singleton") {
  ScriptExecutionOrderAttribute(kExecutionOrder).ApplyTo(t);
}

bool SingletonBase::IsDying(const engine::Component& c) {
  if (c.IsDestroyRequested()) return true;
  for (engine::Transform* t = c.transform(); t; t = t->parent())
    if (t->gameObject()->IsDestroyRequested()) return true;
  return false;
}

void SingletonBase::DestroyAs(engine::Component& c, SingletonAttribute::DestroyMode mode) {
  if (mode == SingletonAttribute::DestroyMode::WholeObject) engine::Object::Destroy(c.gameObject());
  else engine::Object::Destroy(&c);
}

}  // namespace CorvalleTools::Core
