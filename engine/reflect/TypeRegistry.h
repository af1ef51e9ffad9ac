/*
 * Builds the run-time description of a class from its C++ declaration. GM_REGISTER defines
 * StaticType, whose first call runs Build: it creates the TypeInfo, links it to the base, notes
 * how to cast and create, then hands a TypeBuilder to the class's GmReflect to add fields, methods
 * and attributes. Each field and method is stored as type-erased functions that cast the instance
 * pointer back to T and use the Serial descriptions. Because Build asks for the base's StaticType,
 * a base is complete before its derived types, whatever order the source files start up in.
 */
#pragma once
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Serial.h"
#include "engine/reflect/SerialMath.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// A declaration is enough here: is_base_of needs only the derived class to be complete, and any
// class that does derive from Behaviour has already seen its definition.
class Behaviour;
// Used as Super by a type that has no reflected base; Build then leaves it as the root of its
// chain.
struct NoBase {};

// What a registration adds to a method's signature: visibility and, per parameter in
// order, its name and default (those not given are named "arg<i>" and have none).
struct ParameterSpec {
  std::string name;
  // This is a description for callers: Invoke does not fill it in, so a call must still pass a
  // value for each parameter.
  std::optional<Json> defaultValue;
};
struct MethodOptions {
  bool isPublic = true;
  Visibility visibility = Visibility::Public;
  std::vector<ParameterSpec> params;

  static MethodOptions Params(std::vector<ParameterSpec> params) {
    MethodOptions o;
    o.params = std::move(params);
    return o;
  }
  // NonPublic returns a reference to the temporary, and returning by value copies it before the
  // temporary is gone.
  static MethodOptions Private() { return MethodOptions().NonPublic(); }
  static MethodOptions Protected() { return MethodOptions().NonPublic(Visibility::Protected); }
  // Sets both members together, so that isPublic and visibility agree.
  MethodOptions& NonPublic(Visibility v = Visibility::Private) {
    isPublic = false;
    visibility = v;
    return *this;
  }
};

// The result is the key for EnumRegistry::Find; null marks a type that is not an enum.
template <class T>
inline const std::type_info* EnumTypeOf() {
  if constexpr (std::is_enum_v<T>) return &typeid(T);
  else return nullptr;
}

// All reflected types by full name. Types register themselves at start-up (GM_REGISTER).
class TypeRegistry {
 public:
  static const TypeInfo* Find(std::string_view fullName);
  // Every registered type deriving from `base` (itself excluded), concrete ones only when asked.
  static std::vector<const TypeInfo*> SubclassesOf(const TypeInfo& base, bool concreteOnly = true);
  static std::vector<const TypeInfo*> All();
  static std::unique_ptr<Object> Create(std::string_view fullName);

  template <class T, class Reflect>
  static const TypeInfo& Build(std::string fullName, Reflect reflect);

 private:
  static TypeInfo& NewType(std::string fullName);
  // CallbacksOf is a member because the GM_ macros make TypeRegistry a friend, which lets it name
  // a class's Update even when that is private.
  template <class T>
  static std::uint32_t CallbacksOf();
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Refers to an element inside info_.fields, so finish the chain of calls before registering
  // another field: the next push_back may move the elements and leave this handle dangling.
  class FieldHandle {
   public:
    explicit FieldHandle(FieldInfo& f) : f_(f) {}
    FieldHandle& Attr(std::string name, Json args = nullptr) {
      f_.attributes.push_back({std::move(name), std::move(args)});
      return *this;
    }
    // Not part of the type's public surface (tools that list public fields skip it).
    FieldHandle& Private() {
      f_.isPublic = false;
      f_.visibility = Visibility::Private;
      return *this;
    }
    FieldHandle& Protected() {
      f_.isPublic = false;
      f_.visibility = Visibility::Protected;
      return *this;
    }
   private:
    FieldInfo& f_;
  };

  // C is deduced apart from T because a pointer to an inherited member has the base's type: naming
  // a member x of Base through Derived gives a pointer to a member of Base. The stored functions
  // still expect a T pointer, which is what ForEachField and AdjustTo supply for this owner.
  template <class V, class C>
    requires std::is_base_of_v<C, T>
  FieldHandle Field(std::string name, V C::*member) {
    static_assert(Serialisable<V>, "field type has no Serial<> description");
    FieldInfo f;
    f.name = std::move(name);
    f.owner = &info_;
    f.kind = Serial<V>::kind;
    f.enumType = EnumTypeOf<V>();
    f.toJson = [member](const void* self) { return Serial<V>::Write(static_cast<const T*>(self)->*member); };
    f.fromJson = [member](void* self, const Json& j, ReadContext& ctx) {
      Serial<V>::Read(static_cast<T*>(self)->*member, j, ctx);
    };
    f.copy = [member](void* dst, const void* src, const CopyContext& c) {
      Serial<V>::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, c);
    };
    info_.fields.push_back(std::move(f));
    // The handle must refer to the stored element, since f has been moved from.
    return FieldHandle(info_.fields.back());
  }

  // A static field (remote-config values): the instance pointer is ignored and never copied.
  template <class V>
  FieldHandle StaticField(std::string name, V* variable) {
    FieldInfo f;
    f.name = std::move(name);
    f.owner = &info_;
    f.kind = Serial<V>::kind;
    f.isStatic = true;
    // Only the address is captured, so the variable has to live as long as the registry, as a
    // static does.
    f.toJson = [variable](const void*) { return Serial<V>::Write(*variable); };
    f.fromJson = [variable](void*, const Json& j, ReadContext& ctx) { Serial<V>::Read(*variable, j, ctx); };
    // An empty function instead of none keeps copy callable for static fields too.
    f.copy = [](void*, const void*, const CopyContext&) {};
    info_.fields.push_back(std::move(f));
    return FieldHandle(info_.fields.back());
  }

  // The signature takes non-const member functions only, and C may be a base of T. For a virtual
  // method, the call through the pointer reaches the instance's most derived override.
  template <class R, class C, class... A>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Method(std::string name, R (C::*method)(A...), std::vector<FieldAttribute> attrs = {},
                      MethodOptions options = {}) {
    MethodInfo m;
    m.name = std::move(name);
    m.owner = &info_;
    m.arity = sizeof...(A);
    // Parameters are described by their decayed type, so const std::string& is handled as
    // std::string. The enums list below has the same order and length.
    m.parameters = {Serial<std::decay_t<A>>::kind...};
    const std::vector<const std::type_info*> enums = {EnumTypeOf<std::decay_t<A>>()...};
    for (std::size_t i = 0; i < m.parameters.size(); ++i) {
      ParameterInfo p;
      // Specs may cover just the first parameters: with two parameters and one spec named "speed",
      // the names are "speed" and "arg1".
      p.name = i < options.params.size() ? options.params[i].name : "arg" + std::to_string(i);
      p.kind = m.parameters[i];
      p.enumType = enums[i];
      if (i < options.params.size()) p.defaultValue = options.params[i].defaultValue;
      m.params.push_back(std::move(p));
    }
    m.isPublic = options.isPublic;
    // isPublic decides first. Options that set it to false but leave visibility at Public count as
    // Private, so the stored pair never contradicts itself.
    m.visibility = options.isPublic                               ? Visibility::Public
                   : options.visibility == Visibility::Public ? Visibility::Private
                                                              : options.visibility;
    m.attributes = std::move(attrs);
    m.invokeWith = [method](void* self, const std::vector<Json>& args, ReadContext& ctx) -> Json {
      return Invoke(static_cast<T*>(self), method, args, ctx, std::index_sequence_for<A...>{});
    };
    // Wraps a copy of invokeWith, which therefore has to be set first. Nothing here sets resolvers
    // on the fresh context, so calls that pass object references should go through invokeWith.
    m.invoke = [with = m.invokeWith](void* self, const std::vector<Json>& args) -> Json {
      ReadContext ctx;
      return with(self, args, ctx);
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  TypeBuilder& Attr(std::string name, Json args = nullptr) {
    info_.attributes.push_back({std::move(name), std::move(args)});
    return *this;
  }
  TypeBuilder& ExecutionOrder(int order) {
    info_.executionOrder = order;
    return *this;
  }
  TypeInfo& info() { return info_; }

 private:
  // Turns the JSON arguments into typed values, calls the method and turns its result back into
  // JSON. The index sequence pairs each argument with its parameter type.
  template <class R, class C, class... A, std::size_t... I>
  static Json Invoke(T* self, R (C::*method)(A...), const std::vector<Json>& args,
                     [[maybe_unused]] ReadContext& ctx, std::index_sequence<I...>) {
    // Too few arguments throw before anything is read; extra ones are ignored.
    if (args.size() < sizeof...(A)) throw std::invalid_argument("missing method arguments");
    // Values are default-built and then read from left to right, so each decayed parameter type
    // needs a default constructor, and a bad argument stops the call before the method runs. The
    // method gets them as lvalues: what it writes through a reference parameter is lost when
    // Invoke returns.
    std::tuple<std::decay_t<A>...> values;
    (Serial<std::decay_t<A>>::Read(std::get<I>(values), args[I], ctx), ...);
    if constexpr (std::is_void_v<R>) {
      (self->*method)(std::get<I>(values)...);
      // A void method answers with JSON null.
      return nullptr;
    } else {
      return Serial<std::decay_t<R>>::Write((self->*method)(std::get<I>(values)...));
    }
  }
  TypeInfo& info_;
};

// Works out at compile time which callbacks a class has replaced. The type of &T::Update names the
// class that declares it, so it stays a Behaviour member pointer until T or a class between them
// declares its own. If B derives from A and only A overrides Update, B gets kHasUpdate as well.
// The name must not be overloaded in T, or its address is ambiguous.
template <class T>
std::uint32_t TypeRegistry::CallbacksOf() {
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    std::uint32_t flags = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) flags |= kHasUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) flags |= kHasFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) flags |= kHasLateUpdate;
    return flags;
  } else {
    return 0;
  }
}

// Called once per type, from the static inside StaticType. That static is still being initialised
// while reflect runs, so GmReflect must not call its own type's StaticType.
template <class T, class Reflect>
const TypeInfo& TypeRegistry::Build(std::string fullName, Reflect reflect) {
  TypeInfo& info = NewType(std::move(fullName));
  using Base = typename T::Super;
  // Makes the type a root with itself in chain slot 0; a type with a base is linked again below.
  info.LinkBase(nullptr);
  if constexpr (!std::is_same_v<Base, NoBase>) {
    // StaticType builds the base now if it has not been built yet. This matters because LinkBase
    // copies the base's depth and chain, which must be final by then.
    info.LinkBase(&Base::StaticType());
    // The inherited order is only a starting value: reflect runs later and may replace it through
    // ExecutionOrder.
    info.executionOrder = info.base->executionOrder;
    // The pointer has to become a T pointer before the cast to Base, because only then can the
    // compiler apply the offset of a base that does not sit at the start of T.
    info.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
  }
  info.isAbstract = std::is_abstract_v<T>;
  if constexpr (std::is_base_of_v<Object, T>) {
    info.isObject = true;
    info.fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
    // Abstract classes and those without a default constructor get no create function;
    // TypeRegistry::Create then returns null, and SubclassesOf leaves them out when only concrete
    // types are wanted.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    info.callbacks = CallbacksOf<T>();
  }
  TypeBuilder<T> builder(info);
  // Runs last, when the base link and the inherited values are in place.
  reflect(builder);
  return info;
}

}  // namespace engine

#define GM_CONCAT_INNER(a, b) a##b
#define GM_CONCAT(a, b) GM_CONCAT_INNER(a, b)

// In a class deriving from an engine object: declares its type description.
#define GM_OBJECT(Type, Base)                                              \
 public:                                                                   \
  using Super = Base;                                                      \
  static const ::engine::TypeInfo& StaticType();                           \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
  static void GmReflect(::engine::TypeBuilder<Type>& t);                   \
  friend class ::engine::TypeRegistry;

// In a plain record (save data, nested settings): Base is ::engine::NoBase or a record.
#define GM_RECORD(Type, Base)                    \
 public:                                         \
  using Super = Base;                            \
  static const ::engine::TypeInfo& StaticType(); \
  static void GmReflect(::engine::TypeBuilder<Type>& t); \
  friend class ::engine::TypeRegistry;

// In the class's .cpp, inside its namespace: GM_REGISTER(Type, "Full.Name") { t.Field(...); }
#define GM_REGISTER(Type, FullName)                                                        \
  const ::engine::TypeInfo& Type::StaticType() {                                           \
    static const ::engine::TypeInfo& info = ::engine::TypeRegistry::Build<Type>(FullName, &Type::GmReflect); \
    return info;                                                                           \
  }                                                                                        \
  [[maybe_unused]] static const ::engine::TypeInfo& GM_CONCAT(gmRegistered_, __LINE__) =  \
      Type::StaticType();                                                                  \
  void Type::GmReflect([[maybe_unused]] ::engine::TypeBuilder<Type>& t)
