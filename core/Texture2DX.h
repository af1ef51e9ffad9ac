#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace CorvalleTools::Core {

// Image files of textures: EXR, JPG, PNG and TGA.
class Texture2DX {
 public:
  enum class EEncodingType { EXR = 0, JPG = 1, PNG = 2, TGA = 3, None = 4 };

  static std::vector<std::uint8_t> EncodeTo(const engine::Texture2D& texture, EEncodingType type);
  static EEncodingType ToEncodingExt(const std::string& extension);
  static std::string ToExtStr(EEncodingType type);
  // None when the file is missing, empty, of another kind or does not decode.
  static engine::Texture2D* LoadTexture2D(const std::string& fullPath);
  static engine::Texture2D* LoadTexture2D(const std::string& directory, const std::string& fileName);
  // The same with the type's extension appended to the path or file name.
  static engine::Texture2D* LoadTexture2D(const std::string& pathWithoutExtension, EEncodingType type);
  static engine::Texture2D* LoadTexture2D(const std::string& directory, const std::string& fileName,
                                          EEncodingType type);
  static std::vector<engine::Texture2D*> LoadAllTexture2D(const std::string& directoryPath);
  // Every decodable image of the folder, as above: the pattern selects nothing.
  static std::vector<engine::Texture2D*> LoadAllTexture2D(const std::string& directoryPath, const std::string& pattern);
  // Refused (false) without a texture, for None, an empty encoding, or an existing file
  // unless `eraseIfExist`.
  static bool SaveTexture2D(const engine::Texture2D* texture, const std::string& directory, const std::string& prefix,
                            const std::string& fileName, const std::string& suffix, EEncodingType type,
                            bool eraseIfExist);
  static bool SaveTexture2D(const engine::Texture2D* texture, const std::string& fullPath, bool eraseIfExist);
};

}  // namespace CorvalleTools::Core
