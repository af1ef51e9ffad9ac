#pragma once
#include <string>
#include <string_view>

namespace engine {

// A stable 32-hex-digit fingerprint of `text` (two FNV-1a passes). For ids, not security.
std::string HexDigest(std::string_view text);

}  // namespace engine
