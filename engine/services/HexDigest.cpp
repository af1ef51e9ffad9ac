#include "engine/services/HexDigest.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {
std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}
}  // namespace

std::string HexDigest(std::string_view text) {
  std::uint64_t a = Fnv1a(text, 14695981039346656037ull);
  // The second pass runs over the first's result too, so the halves are not independent copies.
  std::uint64_t b = Fnv1a(text, a ^ 0x9e3779b97f4a7c15ull);
  char out[33];
  std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(a),
                static_cast<unsigned long long>(b));
  return out;
}

}  // namespace engine
