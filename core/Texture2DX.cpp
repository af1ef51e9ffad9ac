#include "core/Texture2DX.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetDatabase.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"

namespace CorvalleTools::Core {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Texture2DX::EncodeTo(const engine::Texture2D& texture, EEncodingType type) {
  switch (type) {
    case EEncodingType::EXR: return engine::ImageCodec::Encode(texture, engine::ImageFormat::EXR);
    case EEncodingType::JPG: return engine::ImageCodec::Encode(texture, engine::ImageFormat::JPG);
    case EEncodingType::PNG: return engine::ImageCodec::Encode(texture, engine::ImageFormat::PNG);
    case EEncodingType::TGA: return engine::ImageCodec::Encode(texture, engine::ImageFormat::TGA);
    case EEncodingType::None: break;
  }
  return {};
}

Texture2DX::EEncodingType Texture2DX::ToEncodingExt(const std::string& extension) {
  std::string e = extension;
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
  if (e == ".exr") return EEncodingType::EXR;
  if (e == ".jpg") return EEncodingType::JPG;
  if (e == ".png") return EEncodingType::PNG;
  if (e == ".tga") return EEncodingType::TGA;
  return EEncodingType::None;
}

std::string Texture2DX::ToExtStr(EEncodingType type) {
  switch (type) {
    case EEncodingType::EXR: return ".exr";
    case EEncodingType::JPG: return ".jpg";
    case EEncodingType::PNG: return ".png";
    case EEncodingType::TGA: return ".tga";
    case EEncodingType::None: break;
  }
  return {};
}

engine::Texture2D* Texture2DX::LoadTexture2D(const std::string& fullPath) {
  std::error_code ec;
  if (!fs::is_regular_file(fullPath, ec)) return nullptr;
  if (ToEncodingExt(fs::path(fullPath).extension().string()) == EEncodingType::None) return nullptr;
  std::ifstream in(fullPath, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return nullptr;
  auto texture = std::make_unique<engine::Texture2D>();
  if (!engine::ImageCodec::Decode(bytes, *texture)) return nullptr;
  texture->SetName(fs::path(fullPath).stem().string());
  return static_cast<engine::Texture2D*>(engine::Engine::Get().assets().Add(std::move(texture)));
}

// Paths are joined with the platform's separator.
engine::Texture2D* Texture2DX::LoadTexture2D(const std::string& directory, const std::string& fileName) {
  return LoadTexture2D((fs::path(directory) / fileName).string());
}

engine::Texture2D* Texture2DX::LoadTexture2D(const std::string& pathWithoutExtension, EEncodingType type) {
  return LoadTexture2D(pathWithoutExtension + ToExtStr(type));
}

engine::Texture2D* Texture2DX::LoadTexture2D(const std::string& directory, const std::string& fileName,
                                             EEncodingType type) {
  return LoadTexture2D(directory, fileName + ToExtStr(type));
}

std::vector<engine::Texture2D*> Texture2DX::LoadAllTexture2D(const std::string& directoryPath, const std::string&) {
  return LoadAllTexture2D(directoryPath);
}

std::vector<engine::Texture2D*> Texture2DX::LoadAllTexture2D(const std::string& directoryPath) {
  std::vector<engine::Texture2D*> out;
  std::error_code ec;
  if (!fs::is_directory(directoryPath, ec)) return out;
  std::vector<fs::path> files;
  for (auto& entry : fs::directory_iterator(directoryPath, ec)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (auto& f : files)
    if (engine::Texture2D* t = LoadTexture2D(f.string())) out.push_back(t);
  return out;
}

bool Texture2DX::SaveTexture2D(const engine::Texture2D* texture, const std::string& directory,
                               const std::string& prefix, const std::string& fileName, const std::string& suffix,
                               EEncodingType type, bool eraseIfExist) {
  if (type == EEncodingType::None) return false;
  return SaveTexture2D(texture, (fs::path(directory) / (prefix + fileName + suffix + ToExtStr(type))).string(),
                       eraseIfExist);
}

bool Texture2DX::SaveTexture2D(const engine::Texture2D* texture, const std::string& fullPath, bool eraseIfExist) {
  if (!texture) return false;
  EEncodingType type = ToEncodingExt(fs::path(fullPath).extension().string());
  if (type == EEncodingType::None) return false;
  std::error_code ec;
  if (fs::exists(fullPath, ec) && !eraseIfExist) return false;
  std::vector<std::uint8_t> bytes = EncodeTo(*texture, type);
  if (bytes.empty()) return false;
  return engine::WriteFileAtomically(fullPath,
                                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace CorvalleTools::Core
