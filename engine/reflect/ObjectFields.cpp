/*
 * Moves an object's registered fields from JSON, to JSON, or to another object. Reading follows
 * the keys of the JSON; writing and copying follow the type's field list.
 */
#include "engine/reflect/ObjectFields.h"

#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

void ReadObjectFields(Object& target, const Json& j, ReadContext& ctx, const std::vector<std::string_view>& skip) {
  if (!j.is_object()) ctx.Fail("an object of fields");
  const TypeInfo& type = target.GetType();
  void* self = type.fromObject(&target);
  for (auto& item : j.items()) {
    bool skipped = false;
    for (auto s : skip) skipped |= item.key() == s;
    if (skipped) continue;
    // Puts the key on the error path; it stays there while the handlers below run, so their Fail
    // names this field.
    ReadContext::Scope scope(ctx, item.key());
    const FieldInfo* f = type.FindField(item.key());
    if (!f) ctx.Fail("a field of " + type.fullName);
    try {
      f->fromJson(type.AdjustTo(*f->owner, self), item.value(), ctx);
    } catch (const DataError&) {
      // Already carries its place, perhaps deeper than here, so wrapping it would lose detail.
      throw;
    } catch (const std::exception& e) {
      // A setter or conversion that throws is still a fault of the file: say where.
      ctx.Fail(std::string("a readable value (") + e.what() + ")");
    }
  }
}

Json WriteObjectFields(const Object& source) {
  Json out = Json::object();
  const TypeInfo& type = source.GetType();
  const void* self = type.fromObject(const_cast<Object*>(&source));
  type.ForEachField(self, [&](const FieldInfo& f, const void* p) {
    if (!f.isStatic) out[f.name] = f.toJson(p);
  });
  return out;
}

// Uses the type of src for both objects, so dst must be of that type or derive from it.
void CopyObjectFields(Object& dst, const Object& src, const CopyContext& ctx) {
  const TypeInfo& type = src.GetType();
  void* d = type.fromObject(&dst);
  const void* s = type.fromObject(const_cast<Object*>(&src));
  type.ForEachField(d, [&](const FieldInfo& f, void* dp) {
    if (f.isStatic) return;
    // The callback's pointer is for the destination; the matching source pointer has to be
    // adjusted to the field's owner by hand.
    f.copy(dp, type.AdjustTo(*f.owner, const_cast<void*>(s)), ctx);
  });
}

}  // namespace engine
