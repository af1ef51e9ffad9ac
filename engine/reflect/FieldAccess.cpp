/*
 * Gives tools by-name access to a live object's fields and methods, with values as JSON. A write
 * or call runs CheckValue first and then lets the member's own reader or invoker do the
 * conversion, which may still refuse by throwing DataError. The checks answer with a phrase that
 * completes "expected ...", and an empty string means the value fits. Refusals are logged as
 * warnings and reported by a false result.
 */
#include "engine/reflect/FieldAccess.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/object/Object.h"

namespace engine {

namespace {

// A float member's range; doubles hold any finite number.
std::string CheckNumber(const Json& j, bool single) {
  if (!j.is_number()) return "a number";
  const double d = j.get<double>();
  if (!std::isfinite(d)) return "a finite number";
  // Tested as a double, before any narrowing: 1e39 is finite here but above float's maximum of
  // about 3.4e38.
  if (single && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return "a number in range";
  return {};
}

// Accepts an object whose members are finite, float-range numbers with names from the list.
// Missing members pass, so {"x": 1} is accepted for a Vector3; an unlisted one is refused.
std::string CheckMembers(const Json& j, std::initializer_list<const char*> names) {
  if (!j.is_object()) return "an object";
  for (auto& item : j.items()) {
    bool known = false;
    for (const char* n : names) known |= item.key() == n;
    if (!known) return std::string("no member \"") + item.key() + "\"";
    if (std::string why = CheckNumber(item.value(), true); !why.empty()) return why + " for " + item.key();
  }
  return {};
}

std::string Describe(const Json& value) {
  // dump() would print a non-finite number as null, which would hide the reason for the refusal.
  if (value.is_number_float() && !std::isfinite(value.get<double>()))
    return std::isnan(value.get<double>()) ? "nan" : (value.get<double>() > 0 ? "inf" : "-inf");
  // The replace handler swaps invalid UTF-8 for a substitute character; the default handler would
  // throw while the warning is being built.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  return text.size() > 80 ? text.substr(0, 77) + "..." : text;
}

}  // namespace

const FieldInfo* FindObjectField(const Object& target, std::string_view name) {
  const FieldInfo* f = target.GetType().FindField(name);
  return f && !f->isStatic ? f : nullptr;
}

std::optional<Json> ReadField(const Object& target, std::string_view name) {
  const FieldInfo* f = FindObjectField(target, name);
  if (!f) return std::nullopt;
  const TypeInfo& type = target.GetType();
  return f->toJson(type.AdjustTo(*f->owner, type.fromObject(const_cast<Object*>(&target))));
}

std::string CheckValue(FieldKind kind, const EnumInfo* enumeration, const Json& value) {
  switch (kind) {
    case FieldKind::Bool: return value.is_boolean() ? "" : "a boolean";
    case FieldKind::Int:
      if (value.is_number_integer()) return {};
      if (value.is_number_float()) {
        // The member's own reader checks the exact range of its integer type.
        const double d = value.get<double>();
        // 3.0 passes as an integer, 3.5 does not.
        if (!std::isfinite(d) || d != std::trunc(d)) return "an integer";
        // Kept just under 2^63, about 9.223e18, so the number also fits a signed 64-bit integer.
        if (std::fabs(d) > 9.2e18) return "an integer in range";
        return {};
      }
      return "an integer";
    case FieldKind::Float: return CheckNumber(value, true);
    case FieldKind::Double: return CheckNumber(value, false);
    case FieldKind::String: return value.is_string() ? "" : "a string";
    case FieldKind::Enum:
      if (!value.is_number_integer()) return "an enumeration number";
      // Without registered names there is nothing to compare with, and any integer passes.
      if (enumeration && !enumeration->Has(value.get<long long>())) return "a value of " + enumeration->fullName;
      return {};
    case FieldKind::Vector2: return CheckMembers(value, {"x", "y"});
    case FieldKind::Vector3: return CheckMembers(value, {"x", "y", "z"});
    case FieldKind::Vector4:
    case FieldKind::Quaternion: return CheckMembers(value, {"x", "y", "z", "w"});
    case FieldKind::Color: return CheckMembers(value, {"r", "g", "b", "a"});
    default: return {};  // the member's reader decides
  }
}

bool WriteField(Object& target, std::string_view name, const Json& value) {
  const TypeInfo& type = target.GetType();
  const FieldInfo* f = FindObjectField(target, name);
  const std::string where = type.fullName + "." + std::string(name);
  if (!f) {
    Debug::LogWarning("Refused to write " + where + ": no such field");
    return false;
  }
  std::string why = CheckValue(f->kind, f->Enum(), value);
  if (why.empty()) {
    ReadContext ctx;
    ctx.file = where;
    try {
      f->fromJson(type.AdjustTo(*f->owner, type.fromObject(&target)), value, ctx);
      return true;
    } catch (const DataError& e) {
      // The reader can still refuse what CheckValue let through; expected() is enough here, as the
      // warning already names the place.
      why = e.expected();
    }
  }
  Debug::LogWarning("Refused to write " + Describe(value) + " to " + where + ": expected " + why);
  return false;
}

bool InvokeMethod(Object& target, const MethodInfo& method, const std::vector<Json>& args) {
  const TypeInfo& type = target.GetType();
  const std::string where = type.fullName + "." + method.name;
  // Surplus arguments are not refused: the checks cover the declared parameters and the whole list
  // is passed on.
  if (args.size() < method.params.size()) {
    Debug::LogWarning("Refused to call " + where + ": " + std::to_string(method.params.size()) + " arguments needed");
    return false;
  }
  for (std::size_t i = 0; i < method.params.size(); ++i) {
    const ParameterInfo& p = method.params[i];
    if (std::string why = CheckValue(p.kind, p.Enum(), args[i]); !why.empty()) {
      Debug::LogWarning("Refused to call " + where + ": expected " + why + " for " + p.name + ", not " +
                        Describe(args[i]));
      return false;
    }
  }
  void* self = type.AdjustTo(*method.owner, type.fromObject(&target));
  try {
    method.invoke(self, args);
    return true;
  } catch (const DataError& e) {
    // Caught ahead of std::exception, its base, so that a failed argument conversion is logged as
    // a refusal and not as an error.
    Debug::LogWarning("Refused to call " + where + ": expected " + e.expected());
  } catch (const std::exception& e) {
    Debug::LogException(e, where);
  } catch (...) {
    Debug::LogException("unknown exception", where);
  }
  // False does not mean the method did nothing; it may have thrown part-way.
  return false;
}

}  // namespace engine
