/*
 * Looks up inline sprites by list index or by name, and logs a miss once per key. Both Find
 * overloads end in WarnMissing, which remembers keys in the asset or, without an asset, in a
 * shared set that is cleared at teardown.
 */
#include "engine/ui/text/TextSpriteAsset.h"

#include "engine/core/Debug.h"
#include "engine/services/ResetAtTeardown.h"

namespace engine {

GM_REGISTER(TextSprite, "TextSprite") {
  t.Field("name", &TextSprite::name);
  t.Field("sprite", &TextSprite::sprite);
}

GM_REGISTER(TextSpriteAsset, "TextSpriteAsset") { t.Field("sprites", &TextSpriteAsset::sprites); }

namespace {
// Misses of texts that have no sprite asset at all, once per key for the engine's life.
std::set<std::string, std::less<>>& WarnedWithoutAsset() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}
ResetAtTeardown resetWarned([] { WarnedWithoutAsset().clear(); });
}  // namespace

void TextSpriteAsset::WarnMissing(const TextSpriteAsset* asset, const std::string& key) {
  // warned_ is mutable, so a const asset can still record its misses.
  std::set<std::string, std::less<>>& warned = asset ? asset->warned_ : WarnedWithoutAsset();
  // insert reports whether the key is new; a repeated miss stops here, which keeps a text laid out
  // again from flooding the log.
  if (!warned.insert(key).second) return;
  if (!asset) resetWarned.Arm();
  const std::string owner = !asset ? "no sprite asset" : asset->assetPath().empty() ? asset->name() : asset->assetPath();
  Debug::LogWarning("Text sprite " + key + " not found in " + (asset ? "\"" + owner + "\"" : owner) + "; nothing drawn");
}

const Sprite* TextSpriteAsset::Find(const TextSpriteAsset* asset, int index) {
  if (asset && index >= 0 && index < static_cast<int>(asset->sprites.size())) {
    // An entry whose sprite reference is empty counts as a miss, like an index out of range.
    if (const Sprite* s = asset->sprites[index].sprite.get()) return s;
  }
  WarnMissing(asset, "index " + std::to_string(index));
  return nullptr;
}

const Sprite* TextSpriteAsset::Find(const TextSpriteAsset* asset, std::string_view name) {
  if (asset) {
    for (const TextSprite& entry : asset->sprites) {
      if (entry.name == name) {
        if (const Sprite* s = entry.sprite.get()) return s;
        // The first entry with the name decides; later duplicates are not tried.
        break;
      }
    }
  }
  WarnMissing(asset, "name \"" + std::string(name) + "\"");
  return nullptr;
}

}  // namespace engine
