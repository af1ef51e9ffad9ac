/*
 * Ties an object's lifetime to its slot in the handle table and describes the abstract root type
 * that reflection starts from.
 */
#include "engine/object/Object.h"

#include "engine/object/ObjectTable.h"

namespace engine {

namespace {
int nextInstanceId = 0;
}

// The counter is incremented before use, so the first object gets instance ID 1.
Object::Object() : id_(ObjectTable::Add(this)), instanceId_(++nextInstanceId) {}

Object::~Object() { ObjectTable::Remove(id_); }

}  // namespace engine

#include "engine/reflect/TypeRegistry.h"

namespace engine {
const TypeInfo& Object::StaticType() {
  static const TypeInfo& info = [] () -> const TypeInfo& {
    static TypeInfo t;
    t.fullName = "Object";
    t.shortName = "Object";
    t.isAbstract = true;
    t.isObject = true;
    t.fromObject = [](Object* o) -> void* { return o; };
    t.LinkBase(nullptr);
    return t;
  }();
  return info;
}
const TypeInfo& Object::GetType() const { return StaticType(); }
}  // namespace engine
