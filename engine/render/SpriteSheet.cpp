#include "engine/render/SpriteSheet.h"

#include <stb/stb_image.h>

#include <filesystem>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/DataError.h"
#include "engine/runtime/Engine.h"

namespace engine {

GM_REGISTER(SpriteSheetEntry, "SpriteSheetEntry") {
  t.Field("name", &SpriteSheetEntry::name);
  t.Field("rect", &SpriteSheetEntry::rect);
  t.Field("pivot", &SpriteSheetEntry::pivot);
  t.Field("border", &SpriteSheetEntry::border);
}

GM_REGISTER(SpriteSheet, "SpriteSheet") {
  t.Field("texture", &SpriteSheet::texture);
  t.Field("pixelsPerUnit", &SpriteSheet::pixelsPerUnit);
  t.Field("sprites", &SpriteSheet::sprites);
}

Sprite* SpriteSheet::GetSprite(std::string_view name) const {
  for (const auto& s : made_)
    if (Sprite* sprite = s.get(); sprite && sprite->name() == name) return sprite;
  return nullptr;
}

void SpriteSheet::OnLoaded() {
  AssetDatabase& db = Engine::Get().assets();
  const std::string file = db.FullPath(assetPath());
  const std::string picture = (std::filesystem::path(db.root()) / texture).string();
  int w = 0, h = 0, n = 0;
  if (texture.empty() || texture.find("..") != std::string::npos || !stbi_info(picture.c_str(), &w, &h, &n))
    throw DataError(file, "/texture", "a readable picture under the assets folder, not \"" + picture + "\"");
  const Vector2 size(static_cast<float>(w), static_cast<float>(h));
  std::set<std::string> names;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const SpriteSheetEntry& e = sprites[i];
    const std::string at = "/sprites/" + std::to_string(i);
    if (e.name.empty() || !names.insert(e.name).second) throw DataError(file, at + "/name", "a unique, non-empty name");
    if (e.rect.z <= 0.f || e.rect.w <= 0.f || e.rect.x < 0.f || e.rect.y < 0.f || e.rect.x + e.rect.z > size.x ||
        e.rect.y + e.rect.w > size.y)
      throw DataError(file, at + "/rect", "a rect inside the " + std::to_string(w) + "x" + std::to_string(h) + " picture");
  }
  for (const SpriteSheetEntry& e : sprites) {
    Sprite* s = Asset::Create<Sprite>(e.name);
    s->texture = texture;
    s->rect = e.rect;
    s->pivot = e.pivot;
    s->border = e.border;
    s->pixelsPerUnit = pixelsPerUnit;
    s->SetTextureSize(size);
    made_.emplace_back(s);
  }
}

}  // namespace engine
