#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Contexts.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/Json.h"

namespace engine {

class Object;

enum class FieldKind {
  Bool, Int, Float, Double, String, Enum, Vector2, Vector3, Vector4, Quaternion, Color,
  Curve, Gradient, List, Record, ObjectRef, Other
};

struct FieldAttribute {
  std::string name;
  Json args;
};

class TypeInfo;

// A member's access as its class declares it. A derived class sees its bases' public and
// protected members, not their private ones.
enum class Visibility { Public, Protected, Private };

struct FieldInfo {
  std::string name;
  const TypeInfo* owner = nullptr;  // the class that declares it
  FieldKind kind = FieldKind::Other;
  bool isStatic = false;
  bool isPublic = true;
  Visibility visibility = Visibility::Public;
  const std::type_info* enumType = nullptr;  // the C++ type of an enum field
  std::vector<FieldAttribute> attributes;
  std::function<Json(const void* self)> toJson;
  std::function<void(void* self, const Json&, ReadContext&)> fromJson;
  std::function<void(void* dst, const void* src, const CopyContext&)> copy;

  const FieldAttribute* FindAttribute(std::string_view attr) const {
    for (auto& a : attributes)
      if (a.name == attr) return &a;
    return nullptr;
  }
  // The value names of an enum field, when its enumeration registered them.
  const EnumInfo* Enum() const { return EnumRegistry::Find(enumType); }
};

struct ParameterInfo {
  std::string name;  // "arg<i>" unless registered
  FieldKind kind = FieldKind::Other;
  const std::type_info* enumType = nullptr;
  std::optional<Json> defaultValue;  // none: the parameter has no default
  const EnumInfo* Enum() const { return EnumRegistry::Find(enumType); }
};

struct MethodInfo {
  std::string name;
  const TypeInfo* owner = nullptr;  // the class that declares it
  int arity = 0;
  std::vector<FieldKind> parameters;  // the kind of each argument
  std::vector<ParameterInfo> params;  // the same, with names, enum types and defaults
  bool isPublic = true;
  Visibility visibility = Visibility::Public;
  std::vector<FieldAttribute> attributes;
  // `self` points at the owner; object arguments ({"ref": n}) resolve through the context.
  std::function<Json(void* self, const std::vector<Json>& args, ReadContext& ctx)> invokeWith;
  std::function<Json(void* self, const std::vector<Json>& args)> invoke;
  const FieldAttribute* FindAttribute(std::string_view attr) const {
    for (auto& a : attributes)
      if (a.name == attr) return &a;
    return nullptr;
  }
};

// Which per-frame callbacks a behaviour class overrides; others are never dispatched.
enum CallbackFlags : std::uint32_t {
  kHasUpdate = 1u << 0,
  kHasFixedUpdate = 1u << 1,
  kHasLateUpdate = 1u << 2,
};

class TypeInfo {
 public:
  std::string fullName;   // "CorvalleTools.LoaderManager.LoaderManager"
  std::string shortName;  // "LoaderManager"
  const TypeInfo* base = nullptr;
  bool isAbstract = false;
  bool isObject = false;
  int executionOrder = 0;
  std::uint32_t callbacks = 0;
  std::vector<FieldInfo> fields;  // own fields, declaration order
  std::vector<MethodInfo> methods;
  std::vector<FieldAttribute> attributes;

  std::function<std::unique_ptr<Object>()> create;  // none for abstract types and records
  void* (*fromObject)(Object*) = nullptr;           // Object* -> this type's pointer
  void* (*toBase)(void*) = nullptr;                 // this type's pointer -> base's pointer

  // Number of bases above this type, and the chain from the root down to this type (as far
  // as it fits): a subtype test is one comparison, which component lookups rely on.
  static constexpr int kChainSlots = 16;
  int depth = 0;
  const TypeInfo* chain[kChainSlots] = {};

  // Called once the base is known (registration does it).
  void LinkBase(const TypeInfo* baseType) {
    base = baseType;
    depth = base ? base->depth + 1 : 0;
    for (int i = 0; i < kChainSlots; ++i) chain[i] = base ? base->chain[i] : nullptr;
    if (depth < kChainSlots) chain[depth] = this;
  }

  // The chain slot that holds this type in every subtype's chain, or -1 when the chain
  // overflowed and a subtype test must walk the bases.
  int ChainSlot() const { return depth < kChainSlots && chain[depth] == this ? depth : -1; }

  bool IsA(const TypeInfo& other) const {
    if (other.ChainSlot() >= 0) return other.depth <= depth && chain[other.depth] == &other;
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
  bool IsA(std::string_view otherFullName) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t->fullName == otherFullName) return true;
    return false;
  }

  // All fields, base classes first, with the pointer each one expects.
  template <class F>
  void ForEachField(void* self, F&& f) const {
    if (base) base->ForEachField(toBase ? toBase(self) : self, f);
    for (auto& field : fields) f(field, self);
  }
  template <class F>
  void ForEachField(const void* self, F&& f) const {
    ForEachField(const_cast<void*>(self), [&](const FieldInfo& field, void* p) { f(field, static_cast<const void*>(p)); });
  }
  const FieldInfo* FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base)
      for (auto& f : t->fields)
        if (f.name == name) return &f;
    return nullptr;
  }
  // The pointer a field of `owner` (this type or a base) expects, from this type's pointer.
  void* AdjustTo(const TypeInfo& owner, void* self) const {
    const TypeInfo* t = this;
    while (t && t != &owner) {
      self = t->toBase ? t->toBase(self) : self;
      t = t->base;
    }
    return self;
  }
  const MethodInfo* FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base)
      for (auto& m : t->methods)
        if (m.name == name) return &m;
    return nullptr;
  }
  // Every field of this type and its bases, base classes first.
  std::vector<const FieldInfo*> AllFields() const {
    std::vector<const FieldInfo*> out;
    if (base) out = base->AllFields();
    for (auto& f : fields) out.push_back(&f);
    return out;
  }
  // Every method of this type, then those of its bases that it does not hide (a method of a
  // derived class hides a base's of the same name and arity).
  std::vector<const MethodInfo*> AllMethods() const {
    std::vector<const MethodInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base)
      for (auto& m : t->methods) {
        bool hidden = false;
        for (const MethodInfo* seen : out) hidden |= seen->name == m.name && seen->arity == m.arity;
        if (!hidden) out.push_back(&m);
      }
    return out;
  }
  // The methods a component of this type can be asked for: all of its own, then those of
  // its bases that it can see (not private) and does not hide (same name and arity).
  std::vector<const MethodInfo*> VisibleMethods() const {
    std::vector<const MethodInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base)
      for (auto& m : t->methods) {
        if (t != this && m.visibility == Visibility::Private) continue;
        bool hidden = false;
        for (const MethodInfo* seen : out) hidden |= seen->name == m.name && seen->arity == m.arity;
        if (!hidden) out.push_back(&m);
      }
    return out;
  }
  // An attribute of a method of this type, looked up with inheritance: the method's own,
  // else that of the nearest base method of the same name and arity that it overrides (a
  // base's private method is not overridden, so it does not count).
  const FieldAttribute* FindMethodAttribute(const MethodInfo& method, std::string_view attr) const {
    if (const FieldAttribute* a = method.FindAttribute(attr)) return a;
    const TypeInfo* t = method.owner;
    for (t = t ? t->base : nullptr; t; t = t->base)
      for (auto& m : t->methods) {
        if (m.name != method.name || m.arity != method.arity || m.visibility == Visibility::Private) continue;
        if (const FieldAttribute* a = m.FindAttribute(attr)) return a;
      }
    return nullptr;
  }
  const FieldAttribute* FindAttribute(std::string_view attr, bool inherited = true) const {
    for (const TypeInfo* t = this; t; t = inherited ? t->base : nullptr)
      for (auto& a : t->attributes)
        if (a.name == attr) return &a;
    return nullptr;
  }
};

// A prepared "is this type `want` or derived from it" test, for loops over many types.
class TypeMatch {
 public:
  explicit TypeMatch(const TypeInfo& want) : want_(&want), slot_(want.ChainSlot()) {}
  bool operator()(const TypeInfo& type) const { return slot_ >= 0 ? type.chain[slot_] == want_ : type.IsA(*want_); }

 private:
  const TypeInfo* want_;
  int slot_;
};

}  // namespace engine
