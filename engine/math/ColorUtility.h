#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine::ColorUtility {

// Upper-case hex without '#': "FF8800" and "FF8800CC". Channels are clamped to 0..1 and
// rounded half to even.
std::string ToHtmlStringRGB(Color c);
std::string ToHtmlStringRGBA(Color c);

// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha defaults to opaque) or a basic colour
// name ("red", "white", "orange", ...; case-insensitive). Returns nothing for anything else.
std::optional<Color> ParseHtmlString(std::string_view text);
inline bool TryParseHtmlString(std::string_view text, Color& out) {
  const std::optional<Color> c = ParseHtmlString(text);
  if (c) out = *c;
  return c.has_value();
}

}  // namespace engine::ColorUtility
