#include "engine/render/Sprite.h"

#include <stb/stb_image.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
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

Vector4 Sprite::uv() const {
  const Vector2 size = textureSize();
  if (size.x <= 0.f || size.y <= 0.f) return {0.f, 0.f, 1.f, 1.f};
  return {rect.x / size.x, rect.y / size.y, (rect.x + rect.z) / size.x, (rect.y + rect.w) / size.y};
}

}  // namespace engine
