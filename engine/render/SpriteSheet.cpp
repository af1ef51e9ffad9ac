/*
 * Turns a loaded sheet description into sprite assets that are then looked up by name. OnLoaded
 * works from the fields registered here and fills made_, which GetSprite searches in entry order,
 * so no sprite is found before OnLoaded has run.
 */
#include "engine/render/SpriteSheet.h"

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
  const Vector2 size = Sprite::CheckedTextureSize(file, "/texture", texture);
  std::set<std::string> names;
  // Checks every entry before the second loop creates anything, so a bad entry throws while made_
  // is still untouched. An empty name in the second entry is reported at "/sprites/1/name".
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const SpriteSheetEntry& e = sprites[i];
    const std::string at = "/sprites/" + std::to_string(i);
    if (e.name.empty() || !names.insert(e.name).second) throw DataError(file, at + "/name", "a unique, non-empty name");
    Sprite::CheckRect(file, at + "/rect", e.rect, size);
  }
  for (const SpriteSheetEntry& e : sprites) {
    Sprite* s = Asset::Create<Sprite>(e.name);
    s->texture = texture;
    s->rect = e.rect;
    s->pivot = e.pivot;
    s->border = e.border;
    s->pixelsPerUnit = pixelsPerUnit;
    // The sprites share the size measured once above for the whole picture.
    s->SetTextureSize(size);
    made_.emplace_back(s);
  }
}

}  // namespace engine
