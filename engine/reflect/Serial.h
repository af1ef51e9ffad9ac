/*
 * Turns field values into JSON and back and copies them between objects, with the work chosen at
 * compile time by the field's C++ type. Lists and records recurse: a list calls the description of
 * its element type, and a record walks its TypeInfo fields, whose stored functions lead back here.
 * One ReadContext travels down the whole read, and each nested step opens a Scope with its index
 * or field name, so a failure can tell where it happened. The readers count on ctx.Fail not
 * returning, because the lines after it use the value as already checked.
 */
#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Contexts.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// How one field type is written, read over an existing value, and copied in Instantiate.
// Reading changes only what the JSON holds; a wrong kind of value fails with its path.
template <class T, class Enable = void>
struct Serial;

// The primary template is only declared, so a type without a specialisation has no kind and simply
// fails this test.
template <class T>
concept Serialisable = requires { Serial<T>::kind; };

// Object-derived classes have a StaticType too, so they are excluded explicitly: fields point at
// them through Ref instead of holding their contents.
template <class T>
concept ReflectedRecord = requires { { T::StaticType() } -> std::same_as<const TypeInfo&>; } &&
                          !std::is_base_of_v<Object, T>;

template <>
struct Serial<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static Json Write(const bool& v) { return v; }
  static void Read(bool& v, const Json& j, ReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("a boolean");
    v = j.get<bool>();
  }
  static void Copy(bool& d, const bool& s, const CopyContext&) { d = s; }
};

template <class T>
struct Serial<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr FieldKind kind = FieldKind::Int;
  static Json Write(const T& v) { return v; }
  static void Read(T& v, const Json& j, ReadContext& ctx) {
    using Limits = std::numeric_limits<T>;
    // This test has to come first: is_number_integer is also true for unsigned numbers, and long
    // long cannot hold those above 2^63 - 1.
    if (j.is_number_unsigned()) {  // every literal >= 0, up to 2^64 - 1
      const auto x = j.get<unsigned long long>();
      if (x > static_cast<unsigned long long>(Limits::max())) ctx.Fail("an integer in range");
      v = static_cast<T>(x);
    } else if (j.is_number_integer()) {
      const auto x = j.get<long long>();
      // A Json built in code from a signed integer can be positive and still land here, so the
      // upper bound is tested as well. The x > 0 guard stops a negative number from turning into a
      // huge unsigned one. For an 8-bit unsigned field, -1 fails the lower bound and 300 fails the
      // upper one.
      if (x < static_cast<long long>(Limits::min()) ||
          (x > 0 && static_cast<unsigned long long>(x) > static_cast<unsigned long long>(Limits::max())))
        ctx.Fail("an integer in range");
      v = static_cast<T>(x);
    } else if (j.is_number_float()) {
      // A whole float ("1e3") reads like the integer; the range test is exact in double,
      // since the bounds are 0 or -2^digits and 2^digits.
      const double d = j.get<double>();
      // Infinity equals its own trunc, so it needs the separate isfinite test; 2.5 fails because
      // trunc gives 2.
      if (!std::isfinite(d) || d != std::trunc(d)) ctx.Fail("an integer");
      // The upper limit is exclusive because max() may round up in double, as 2^63 - 1 does. For a
      // 32-bit int the limit is 2^31, so 2147483647.0 passes and 2147483648.0 fails. The cast
      // below is undefined outside this range.
      if (d < static_cast<double>(Limits::min()) || d >= std::ldexp(1.0, Limits::digits))
        ctx.Fail("an integer in range");
      v = static_cast<T>(d);
    } else {
      ctx.Fail("an integer");
    }
  }
  static void Copy(T& d, const T& s, const CopyContext&) { d = s; }
};

template <class T>
struct Serial<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr FieldKind kind = std::is_same_v<T, float> ? FieldKind::Float : FieldKind::Double;
  static Json Write(const T& v) { return v; }
  static void Read(T& v, const Json& j, ReadContext& ctx) {
    if (!j.is_number()) ctx.Fail("a number");
    v = j.get<T>();
  }
  static void Copy(T& d, const T& s, const CopyContext&) { d = s; }
};

template <>
struct Serial<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static Json Write(const std::string& v) { return v; }
  static void Read(std::string& v, const Json& j, ReadContext& ctx) {
    // Null reads as the empty string, whereas the boolean and number readers reject it.
    if (j.is_null()) { v.clear(); return; }
    if (!j.is_string()) ctx.Fail("a string");
    v = j.get<std::string>();
  }
  static void Copy(std::string& d, const std::string& s, const CopyContext&) { d = s; }
};

// Enums are written as their numbers.
template <class T>
struct Serial<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static constexpr FieldKind kind = FieldKind::Enum;
  static Json Write(const T& v) { return static_cast<long long>(static_cast<U>(v)); }
  static void Read(T& v, const Json& j, ReadContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail("an enumeration number");
    // The number is not compared with the enum's named values, so a combination of flags without a
    // name of its own is kept.
    v = static_cast<T>(static_cast<U>(j.get<long long>()));
  }
  static void Copy(T& d, const T& s, const CopyContext&) { d = s; }
};

template <class T>
struct Serial<std::vector<T>> {
  static constexpr FieldKind kind = FieldKind::List;
  static Json Write(const std::vector<T>& v) {
    Json a = Json::array();
    for (auto& e : v) a.push_back(Serial<T>::Write(e));
    return a;
  }
  // A list is read whole: the file's list replaces the old one.
  static void Read(std::vector<T>& v, const Json& j, ReadContext& ctx) {
    if (j.is_null()) { v.clear(); return; }
    if (!j.is_array()) ctx.Fail("a list");
    // Elements are default-built and then read in place, so T needs a default constructor. Filling
    // a separate list keeps v untouched on failure: reading [1, "x"] into a list of int fails at
    // index 1, before the move.
    std::vector<T> out(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope s(ctx, std::to_string(i));
      Serial<T>::Read(out[i], j[i], ctx);
    }
    v = std::move(out);
  }
  static void Copy(std::vector<T>& d, const std::vector<T>& s, const CopyContext& c) {
    d.resize(s.size());
    // Copying element by element, instead of assigning the vector, lets references inside the list
    // go through the context's mapping too.
    for (std::size_t i = 0; i < s.size(); ++i) Serial<T>::Copy(d[i], s[i], c);
  }
};

// Object references: {"ref": n} inside the file, {"asset": "path"} to an asset, null.
template <class T>
struct Serial<Ref<T>> {
  static constexpr FieldKind kind = FieldKind::ObjectRef;
  static Json Write(const Ref<T>& v) {
    // Writing gives only null or the ref form; the asset form is understood by Read alone.
    if (!v) return nullptr;
    return Json{{"ref", v->GetInstanceID()}};
  }
  static void Read(Ref<T>& v, const Json& j, ReadContext& ctx) {
    if (j.is_null()) { v = nullptr; return; }
    Object* o = nullptr;
    if (j.is_object() && j.contains("ref") && j["ref"].is_number_integer()) {
      if (!ctx.resolveRef) ctx.Fail("no object reference here");
      o = ctx.resolveRef(j["ref"].get<long long>());
      if (!o) ctx.Fail("a reference to an object of this file");
    } else if (j.is_object() && j.contains("asset") && j["asset"].is_string()) {
      if (!ctx.resolveAsset) ctx.Fail("no asset reference here");
      o = ctx.resolveAsset(j["asset"].get<std::string>());
      if (!o) ctx.Fail("an existing asset \"" + j["asset"].get<std::string>() + "\"");
    } else {
      ctx.Fail(R"(null, {"ref": id} or {"asset": "path"})");
    }
    // The resolvers return a plain Object, so the class is checked here. A null result was already
    // rejected above, which means that a null typed can only be an object of the wrong class.
    T* typed = dynamic_cast<T*>(o);
    if (!typed) ctx.Fail("a reference to a " + T::StaticType().fullName);
    v = typed;
  }
  static void Copy(Ref<T>& d, const Ref<T>& s, const CopyContext& c) {
    // The static_cast checks nothing: it relies on Map giving back null or an object that really
    // is a T.
    d = static_cast<T*>(c.Map(s.get()));
  }
};

// Nested plain records described in the type registry.
template <ReflectedRecord T>
struct Serial<T> {
  static constexpr FieldKind kind = FieldKind::Record;
  static Json Write(const T& v) {
    Json o = Json::object();
    // Base fields are visited first, so a derived field with the same name as a base field
    // replaces its value under that key.
    T::StaticType().ForEachField(static_cast<const void*>(&v), [&](const FieldInfo& f, const void* p) {
      if (!f.isStatic) o[f.name] = f.toJson(p);
    });
    return o;
  }
  static void Read(T& v, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("an object for " + T::StaticType().fullName);
    T::StaticType().ForEachField(static_cast<void*>(&v), [&](const FieldInfo& f, void* p) {
      if (f.isStatic) return;
      auto it = j.find(f.name);
      // A missing key leaves the field as it is, and keys without a matching field are ignored.
      // Reading {"b": 2} over a = 1, b = 1 gives a = 1, b = 2.
      if (it == j.end()) return;
      ReadContext::Scope s(ctx, f.name);
      f.fromJson(p, *it, ctx);
    });
  }
  static void Copy(T& d, const T& s, const CopyContext& c) {
    const TypeInfo& t = T::StaticType();
    t.ForEachField(static_cast<void*>(&d), [&](const FieldInfo& f, void* dp) {
      if (f.isStatic) return;
      // ForEachField adjusts only the destination pointer, so the source has to be moved to the
      // field's declaring class separately. AdjustTo takes a non-const pointer, hence the
      // const_cast; the copy only reads through the result.
      const void* sp = t.AdjustTo(*f.owner, const_cast<T*>(&s));
      f.copy(dp, sp, c);
    });
  }
};

// Whole records (save files) as JSON.
template <ReflectedRecord T>
Json ToJson(const T& v) { return Serial<T>::Write(v); }
template <ReflectedRecord T>
void FromJson(T& v, const Json& j, const std::string& file = {}) {
  ReadContext ctx;
  ctx.file = file;
  if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
    T staged = v;  // a failure half-way leaves `v` as it was
    Serial<T>::Read(staged, j, ctx);
    v = std::move(staged);
  } else {
    // Without a staged copy the fields are read in place, so those read before a failure keep
    // their new values.
    Serial<T>::Read(v, j, ctx);
  }
}

}  // namespace engine
