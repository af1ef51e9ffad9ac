/*
 * Loads, saves, copies and fires method calls that are described as data. Resolve looks the method
 * up in the target's type and caches the match; Invoke reuses it while the target's type stays the
 * same, then passes the argument as JSON through the method's reflected invoker. A call that can't
 * be made is skipped with a warning.
 */
#include "engine/object/PersistentCall.h"

#include "engine/core/Debug.h"

namespace engine {

GM_REGISTER(PersistentCall, "PersistentCall") {
  t.Field("target", &PersistentCall::target);
  t.Field("method", &PersistentCall::method);
  t.Field("argument", &PersistentCall::argument);
}

namespace {

using Kind = PersistentArgument::Kind;

struct KindName {
  Kind kind;
  const char* key;
};
constexpr KindName kKinds[] = {{Kind::Int, "int"},       {Kind::Float, "float"}, {Kind::String, "string"},
                               {Kind::Bool, "bool"},     {Kind::Object, "object"}};

const char* KeyOf(Kind k) {
  for (auto& n : kKinds)
    if (n.kind == k) return n.key;
  return "none";
}

// Whether a method parameter of kind `p` takes an argument of kind `a`.
bool Takes(FieldKind p, Kind a) {
  switch (a) {
    case Kind::Int: return p == FieldKind::Int || p == FieldKind::Enum;
    case Kind::Float: return p == FieldKind::Float || p == FieldKind::Double;
    case Kind::String: return p == FieldKind::String;
    case Kind::Bool: return p == FieldKind::Bool;
    case Kind::Object: return p == FieldKind::ObjectRef;
    case Kind::None: return false;
  }
  return false;
}

}  // namespace

Json Serial<PersistentArgument>::Write(const PersistentArgument& v) {
  switch (v.kind) {
    case Kind::None: return nullptr;
    case Kind::Int: return Json{{"int", v.intValue}};
    case Kind::Float: return Json{{"float", Serial<float>::Write(v.floatValue)}};
    case Kind::String: return Json{{"string", v.stringValue}};
    case Kind::Bool: return Json{{"bool", v.boolValue}};
    case Kind::Object: return Json{{"object", Serial<Ref<Object>>::Write(v.objectValue)}};
  }
  return nullptr;
}

void Serial<PersistentArgument>::Read(PersistentArgument& v, const Json& j, ReadContext& ctx) {
  if (j.is_null()) {
    v = {};
    return;
  }
  const char* shape = R"(null or one of {"int": n}, {"float": x}, {"string": "s"}, {"bool": b}, {"object": reference})";
  if (!j.is_object() || j.size() != 1) ctx.Fail(shape);
  const std::string& key = j.begin().key();
  const Json& value = j.begin().value();
  // Filled separately and moved into v at the end, so fields of the other kinds go back to their
  // defaults. {"int": 3} gives kind Int, intValue 3 and an empty string.
  PersistentArgument read;
  for (auto& n : kKinds)
    if (key == n.key) read.kind = n.kind;
  ReadContext::Scope s(ctx, key);
  switch (read.kind) {
    case Kind::None: ctx.Fail(shape);
    case Kind::Int: Serial<int>::Read(read.intValue, value, ctx); break;
    case Kind::Float: Serial<float>::Read(read.floatValue, value, ctx); break;
    case Kind::String: Serial<std::string>::Read(read.stringValue, value, ctx); break;
    case Kind::Bool: Serial<bool>::Read(read.boolValue, value, ctx); break;
    case Kind::Object: Serial<Ref<Object>>::Read(read.objectValue, value, ctx); break;
  }
  v = std::move(read);
}

void Serial<PersistentArgument>::Copy(PersistentArgument& d, const PersistentArgument& s, const CopyContext& c) {
  d = s;
  // The plain assignment leaves the reference on the source's object, so it is mapped again
  // through the copy context.
  d.objectValue = c.Map(s.objectValue.get());
}

void PersistentCall::Resolve() const {
  const Object* o = target.get();
  // The type is recorded even when no method matches, so Invoke doesn't repeat a failed lookup on
  // each call.
  resolvedFor_ = o ? &o->GetType() : nullptr;
  resolved_ = nullptr;
  if (!o) return;
  const MethodInfo* m = resolvedFor_->FindMethod(method);
  const bool none = argument.kind == Kind::None;
  // The parameter count must match exactly: 0 with no argument, else 1. With {"float": 2}, a
  // method taking one double resolves, while one taking an int or two floats doesn't.
  if (m && m->arity == (none ? 0 : 1) && (none || Takes(m->parameters[0], argument.kind))) resolved_ = m;
}

void PersistentCall::Skip(const std::string& why) const {
  // One flag covers both reasons for skipping, so an entry warns once in total.
  if (warned_) return;
  warned_ = true;
  Debug::LogWarning("Persistent call to \"" + method + "\" skipped: " + why);
}

void PersistentCall::Invoke() const {
  Object* o = target.get();
  if (!o) return Skip("its target is missing or gone");
  // Also covers an entry not resolved yet, whose cached type is null. Only the type is compared,
  // so a changed method name or argument kind takes effect at the next Resolve.
  if (&o->GetType() != resolvedFor_) Resolve();
  if (!resolved_)
    return Skip(resolvedFor_->fullName + " \"" + o->name() + "\" has no such method taking " +
                (argument.kind == Kind::None ? std::string("no argument") : std::string("a ") + KeyOf(argument.kind)));
  std::vector<Json> args;
  ReadContext ctx;
  switch (argument.kind) {
    case Kind::None: break;
    case Kind::Int: args.emplace_back(argument.intValue); break;
    case Kind::Float: args.emplace_back(argument.floatValue); break;
    case Kind::String: args.emplace_back(argument.stringValue); break;
    case Kind::Bool: args.emplace_back(argument.boolValue); break;
    case Kind::Object:
      // The object is handed over as a reference resolved right here.
      ctx.resolveRef = [this](long long) -> Object* { return argument.objectValue.get(); };
      // The resolver above ignores the number, so 0 is just a placeholder. A dead or unset object
      // is passed as JSON null.
      args.push_back(argument.objectValue ? Json{{"ref", 0}} : Json(nullptr));
      break;
  }
  const TypeInfo& type = o->GetType();
  // The method may be declared on a base type, so the object pointer is adjusted to the owner's
  // part before the call.
  resolved_->invokeWith(type.AdjustTo(*resolved_->owner, type.fromObject(o)), args, ctx);
}

}  // namespace engine
