/*
 * Turns numbers into text and fills numbered holes in patterns. Number arguments reach FormatArgs
 * with their raw value in front, put there by NumberTag, so an "F" hole can round the value again
 * while a plain hole drops the tag and prints the ready text.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {
constexpr char kNumberMark = '\x1F';

template <class F>
std::string Shortest(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, res.ptr);
  // Negative zero prints without its sign.
  if (s == "-0") s = "0";
  return s;
}
}  // namespace

std::string ToText(float v) { return Shortest(v); }
std::string ToText(double v) { return Shortest(v); }

std::string ToFixed(double v, int decimals) {
  if (decimals < 0) decimals = 0;
  const double scale = std::pow(10.0, decimals);
  // Rounding the absolute value sends halves away from zero. The small nudge repairs products that
  // fall just short of a half: 1.005 * 100 is slightly under 100.5, yet gives 1.01.
  double r = std::round(std::abs(v) * scale + 1e-9 * (v != 0)) / scale;
  char buf[64];
  // The sign returns only for a nonzero result, so -0.001 with two decimals prints "0.00".
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v < 0 && r != 0 ? -r : r);
  return buf;
}

std::string detail::NumberTag(double v, std::string text) {
  char buf[40];
  // Seventeen significant digits let strtod recover the exact double.
  std::snprintf(buf, sizeof buf, "%c%.17g%c", kNumberMark, v, kNumberMark);
  return buf + text;
}

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
  auto plain = [](const std::string& a) {
    if (a.empty() || a[0] != kNumberMark) return a;
    return a.substr(a.find(kNumberMark, 1) + 1);
  };
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Doubled braces are tested before holes, so "{{0}}" prints "{0}".
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') { out += '{'; ++i; continue; }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') { out += '}'; ++i; continue; }
    if (c != '{') { out += c; continue; }
    std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) { out += pattern.substr(i); break; }
    std::string_view hole = pattern.substr(i + 1, close - i - 1);
    std::string_view spec;
    if (auto colon = hole.find(':'); colon != std::string_view::npos) {
      spec = hole.substr(colon + 1);
      hole = hole.substr(0, colon);
    }
    int index = -1;
    // Without leading digits index stays -1 and the check below throws.
    std::from_chars(hole.data(), hole.data() + hole.size(), index);
    if (index < 0 || static_cast<std::size_t>(index) >= args.size())
      throw std::out_of_range("Format: no argument for hole {" + std::string(hole) + "}");
    const std::string& a = args[static_cast<std::size_t>(index)];
    if (!spec.empty() && (spec[0] == 'F' || spec[0] == 'f') && !a.empty() && a[0] == kNumberMark) {
      // strtod stops at the closing mark. "{0:F1}" with 2.25 gives "2.3"; a bare "F" means two
      // decimals.
      double v = std::strtod(a.c_str() + 1, nullptr);
      int decimals = spec.size() > 1 ? std::atoi(std::string(spec.substr(1)).c_str()) : 2;
      out += ToFixed(v, decimals);
    } else {
      out += plain(a);
    }
    i = close;
  }
  return out;
}

}  // namespace engine
