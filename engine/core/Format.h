#pragma once
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Text of a value as the game prints it: integers plainly, floats in their shortest
// round-trip form ("0.5", "3"), booleans as "True"/"False".
std::string ToText(float v);
std::string ToText(double v);
inline std::string ToText(bool v) { return v ? "True" : "False"; }
inline std::string ToText(const std::string& v) { return v; }
inline std::string ToText(std::string_view v) { return std::string(v); }
inline std::string ToText(const char* v) { return v ? std::string(v) : std::string(); }
inline std::string ToText(char v) { return std::string(1, v); }
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T v) {
  return std::to_string(v);
}
template <class T>
  requires std::is_enum_v<T>
std::string ToText(T v) {
  return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

// Fixed-point text with `decimals` digits, halves rounded away from zero as the
// "F" format of the game's base library does.
std::string ToFixed(double v, int decimals);

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);

namespace detail {
// Numbers are kept raw so "{0:F2}" can reformat them.
std::string NumberTag(double v, std::string text);
}

template <class T>
std::string FormatArg(const T& v) {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    return detail::NumberTag(static_cast<double>(v), ToText(v));
  else
    return ToText(v);
}

// Composite formatting with numbered holes: Format("{0} |{1}", name, 3) -> "Bullet |3".
// "{n:Fk}" prints a number with k decimals; "{{" and "}}" are literal braces.
template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
  return FormatArgs(pattern, std::vector<std::string>{FormatArg(args)...});
}

}  // namespace engine
