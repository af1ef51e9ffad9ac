/*
 * Turns colours into hex text and reads hex or named colours back. Both directions pass through
 * Color32, so a round trip keeps 256 steps per channel and nothing outside 0..1. A name is looked
 * up in a table of hex digits, which then take the same path as typed hex.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/math/Color32.h"

namespace engine::ColorUtility {
namespace {

void AppendHex(std::string& out, std::uint8_t byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // High nibble first: 200 is 12 * 16 + 8 and gives C8.
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 15]);
}

// Returns -1 for a character that is not a hex digit, which ParseHex takes as failure.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Handles ASCII letters only, so the result does not depend on the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::optional<Color> ParseHex(std::string_view digits) {
  std::array<int, 8> nibbles{};
  // The length first: typed or tagged text may hold any number of digits.
  if (digits.size() > nibbles.size()) return std::nullopt;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    nibbles[i] = HexValue(digits[i]);
    if (nibbles[i] < 0) return std::nullopt;
  }
  // Alpha starts opaque and is overwritten only when the text gives a fourth channel.
  Color32 c(0, 0, 0, 255);
  std::uint8_t* channels[] = {&c.r, &c.g, &c.b, &c.a};
  if (digits.size() == 3 || digits.size() == 4) {
    // One digit stands for two equal ones, as d * 17 is d * 16 + d: F80 gives 255, 136, 0.
    for (std::size_t i = 0; i < digits.size(); ++i) {
      *channels[i] = static_cast<std::uint8_t>(nibbles[i] * 17);
    }
  } else if (digits.size() == 6 || digits.size() == 8) {
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
      *channels[i] = static_cast<std::uint8_t>(nibbles[2 * i] * 16 + nibbles[2 * i + 1]);
    }
  } else {
    // Lengths 0, 1, 2, 5 and 7 end here, so a lone '#' is refused.
    return std::nullopt;
  }
  return static_cast<Color>(c);
}

}  // namespace

std::string ToHtmlStringRGB(Color c) {
  const Color32 c32(c);
  std::string out;
  AppendHex(out, c32.r);
  AppendHex(out, c32.g);
  AppendHex(out, c32.b);
  return out;
}

std::string ToHtmlStringRGBA(Color c) {
  const Color32 c32(c);
  std::string out = ToHtmlStringRGB(c);
  AppendHex(out, c32.a);
  return out;
}

std::optional<Color> ParseHtmlString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return ParseHex(text.substr(1));
  // These digits decide the result, not the constants in Color: yellow here is pure (1, 1, 0), and
  // green is 128 of 255, not full green.
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"red", "F00"},       {"cyan", "0FF"},      {"blue", "00F"},     {"darkblue", "0000A0"},
      {"lightblue", "ADD8E6"}, {"purple", "800080"}, {"yellow", "FF0"}, {"lime", "0F0"},
      {"fuchsia", "F0F"},   {"white", "FFF"},     {"silver", "C0C0C0"}, {"grey", "808080"},
      {"gray", "808080"},   {"black", "000"},     {"orange", "FFA500"}, {"brown", "A52A2A"},
      {"maroon", "800000"}, {"green", "008000"},  {"olive", "808000"}, {"navy", "000080"},
      {"teal", "008080"},   {"aqua", "0FF"},      {"magenta", "F0F"},
  };
  for (const auto& [name, hex] : kNames) {
    if (EqualsIgnoreCase(text, name)) return ParseHex(hex);
  }
  return std::nullopt;
}

}  // namespace engine::ColorUtility

