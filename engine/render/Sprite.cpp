#include "engine/render/Sprite.h"

#include <stb/stb_image.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/DataError.h"
#include "engine/runtime/Engine.h"

namespace engine {

GM_REGISTER(Sprite, "Sprite") {
  t.Field("texture", &Sprite::texture);
  t.Field("rect", &Sprite::rect);
  t.Field("pivot", &Sprite::pivot);
  t.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
  t.Field("border", &Sprite::border);
}

Vector2 Sprite::textureSize() const {
  if (!textureSize_) {
    Vector2 size(rect.x + rect.z, rect.y + rect.w);
    if (!texture.empty())
      if (Engine* e = Engine::Current()) {
        const std::string path = (std::filesystem::path(e->assets().root()) / texture).string();
        int w = 0, h = 0, n = 0;
        if (stbi_info(path.c_str(), &w, &h, &n) && w > 0 && h > 0) size = Vector2(static_cast<float>(w), static_cast<float>(h));
      }
    textureSize_ = size;
  }
  return *textureSize_;
}

Vector2 Sprite::CheckedTextureSize(const std::string& file, const std::string& field, const std::string& texture) {
  const std::string root = Engine::Get().assets().root();
  const std::string picture = (std::filesystem::path(root) / texture).string();
  int w = 0, h = 0, n = 0;
  // Joined to the root, a rooted path would replace it and a ".." would climb out of it.
  if (texture.empty() || texture.find("..") != std::string::npos || std::filesystem::path(texture).has_root_path() ||
      !stbi_info(picture.c_str(), &w, &h, &n) || w <= 0 || h <= 0)
    throw DataError(file, field, "a readable picture under the assets folder, not \"" + picture + "\"");
  return Vector2(static_cast<float>(w), static_cast<float>(h));
}

void Sprite::CheckRect(const std::string& file, const std::string& field, Vector4 rect, Vector2 size) {
  // Written so that NaN fails each test. The rect must also cover some of the picture as the
  // renderer samples it: a width or height too small to move its far edge's texture
  // coordinate off the near edge's is no rect at all.
  if (!(rect.z > 0.f && rect.w > 0.f && rect.x >= 0.f && rect.y >= 0.f && rect.x + rect.z <= size.x &&
        rect.y + rect.w <= size.y && (rect.x + rect.z) / size.x > rect.x / size.x &&
        (rect.y + rect.w) / size.y > rect.y / size.y))
    throw DataError(file, field,
                    "a rect inside the " + std::to_string(static_cast<int>(size.x)) + "x" +
                        std::to_string(static_cast<int>(size.y)) + " picture");
}

void Sprite::OnLoaded() {
  const std::string file = Engine::Get().assets().FullPath(assetPath());
  const Vector2 size = CheckedTextureSize(file, "/texture", texture);
  CheckRect(file, "/rect", rect, size);
  SetTextureSize(size);
}

Vector4 Sprite::uv() const {
  const Vector2 size = textureSize();
  if (size.x <= 0.f || size.y <= 0.f) return {0.f, 0.f, 1.f, 1.f};
  return {rect.x / size.x, rect.y / size.y, (rect.x + rect.z) / size.x, (rect.y + rect.w) / size.y};
}

}  // namespace engine
