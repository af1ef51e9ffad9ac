#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

enum class ImageFormat { EXR, JPG, PNG, TGA };

// Image files to and from textures: PNG, JPG and TGA as 8-bit RGBA, EXR as 32-bit float.
class ImageCodec {
 public:
  // Empty on failure (an empty texture included).
  static std::vector<std::uint8_t> Encode(const Texture2D& texture, ImageFormat format, int jpgQuality = 75);
  // Reads any of the four formats into `texture`; false (texture unchanged) when the bytes
  // do not decode.
  static bool Decode(const std::vector<std::uint8_t>& bytes, Texture2D& texture);
};

}  // namespace engine
