/*
 * Copies one component's state onto another of the same class by walking the fields in its type
 * information, so a field that is not registered is not copied.
 */
#include "core/ComponentX.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Contexts.h"
#include "engine/reflect/TypeInfo.h"

namespace CorvalleTools::Core {

engine::Component* ComponentX::CopyFieldsOf(engine::Component& comp, const engine::Component& other) {
  const engine::TypeInfo& type = comp.GetType();
  // The exact class is compared, so a derived class does not match its base. The static_cast below
  // relies on this.
  if (&type != &other.GetType()) return nullptr;
  if (auto* behaviour = dynamic_cast<engine::Behaviour*>(&comp))
    behaviour->SetEnabled(static_cast<const engine::Behaviour&>(other).enabled());
  void* dst = type.fromObject(&comp);
  void* src = type.fromObject(const_cast<engine::Component*>(&other));
  const engine::CopyContext sameReferences;
  type.ForEachField(dst, [&](const engine::FieldInfo& field, void* fieldOwner) {
    // A static field is shared by both objects, so it needs no copy.
    if (field.isStatic || !field.copy) return;
    try {
      // The source pointer is adjusted to the class that declares the field, which may be a base.
      // The try sits inside the loop so that one failure does not end the copy.
      field.copy(fieldOwner, type.AdjustTo(*field.owner, src), sameReferences);
    } catch (const std::exception&) {
      engine::Debug::LogError("GetCopyOf error");
    }
  });
  return &comp;
}

}  // namespace CorvalleTools::Core
