#pragma once
// Reads a picture the game or a test wrote (PNG, JPG...) back into pixels.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"

namespace gmtest {

inline bool DecodeImageFile(const std::filesystem::path& file, engine::Texture2D& out) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::ImageCodec::Decode(bytes, out);
}

}  // namespace gmtest
