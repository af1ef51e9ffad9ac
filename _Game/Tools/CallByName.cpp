#include "_Game/Tools/CallByName.h"

#include "engine/reflect/TypeInfo.h"

namespace Gravelmarch {

bool CallByName(engine::Object* target, std::string_view method) {
  if (!target) return false;
  const engine::TypeInfo& type = target->GetType();
  for (const engine::TypeInfo* t = &type; t; t = t->base)
    for (const engine::MethodInfo& m : t->methods)
      if (m.name == method && m.arity == 0) {
        m.invoke(type.AdjustTo(*t, type.fromObject(target)), {});
        return true;
      }
  return false;
}

}  // namespace Gravelmarch
