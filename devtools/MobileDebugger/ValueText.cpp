/*
 * Converts between JSON values and the text or colours the console rows use. ValueText tries the
 * enum name first, then picks a format by JSON type; the parsers go the other way and accept a
 * text only as a whole.
 */
#include "devtools/MobileDebugger/ValueText.h"

#include <charconv>
#include <cstdio>

#include "engine/math/MathJson.h"

namespace CorvalleTools::MobileDebugger {

// Narrowing to float first keeps the digits short: a 0.1f widened to double would otherwise print
// as 0.10000000149011612 instead of 0.1.
std::string FloatText(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
  return std::string(buf, r.ptr);
}

namespace {
std::string Fixed(const engine::Json& j, const char* key, int digits) {
  char buf[64];
  // A missing or non-numeric component prints as zero, and the contains test keeps a missing key
  // from being indexed.
  const double v = j.contains(key) && j[key].is_number() ? j[key].get<double>() : 0.0;
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}
}  // namespace

std::string ValueText(const engine::Json& value, engine::FieldKind kind, const engine::EnumInfo* enumeration) {
  using engine::FieldKind;
  // A number without a name in the enumeration falls through and prints as an integer.
  if (kind == FieldKind::Enum && enumeration && value.is_number_integer())
    if (const std::string* name = enumeration->NameOf(value.get<long long>())) return *name;
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number_float()) return FloatText(value.get<double>());
  if (value.is_object()) {
    if (value.contains("r")) {
      return "RGBA(" + Fixed(value, "r", 3) + ", " + Fixed(value, "g", 3) + ", " + Fixed(value, "b", 3) + ", " +
             Fixed(value, "a", 3) + ")";
    }
    std::string s = "(" + Fixed(value, "x", 2) + ", " + Fixed(value, "y", 2);
    // The kind adds a z the object lacks: x 1 and y 2 as a Vector3 print "(1.00, 2.00, 0.00)".
    if (value.contains("z") || kind == FieldKind::Vector3) s += ", " + Fixed(value, "z", 2);
    return s + ")";
  }
  if (value.is_null()) return "";
  return value.dump();
}

namespace {
// The whole text as a T, an optional leading '+' allowed.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
  T v{};
  const char* b = text.data();
  const char* e = b + text.size();
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, v);
  // Rejects an empty text, a lone "+", an out-of-range number and trailing characters: "+12" gives
  // 12, "12a" gives nothing.
  if (b == e || r.ec != std::errc() || r.ptr != e) return std::nullopt;
  return v;
}
}  // namespace

std::optional<long long> ParseInteger(const std::string& text) { return ParseWhole<long long>(text); }
std::optional<double> ParseDecimal(const std::string& text) { return ParseWhole<double>(text); }

engine::Color ColorOf(const engine::Json& value) {
  // Whatever FromJson leaves unwritten stays white.
  engine::Color c = engine::Color::white();
  std::string expected;
  engine::FromJson(value, c, expected);
  return c;
}

engine::Json ColorJson(engine::Color c) { return engine::ToJson(c); }

}  // namespace CorvalleTools::MobileDebugger
