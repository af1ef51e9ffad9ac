#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {

// One icon a text can show inline: <sprite index="i"> picks it by its place in the list,
// <sprite name="n"> by its name.
struct TextSprite {
  GM_RECORD(TextSprite, NoBase)
 public:
  std::string name;
  Ref<Sprite> sprite;
};

// The icons of rich texts (metal, hearts...), as an asset under assets/.
class TextSpriteAsset : public Asset {
  GM_OBJECT(TextSpriteAsset, Asset)
 public:
  std::vector<TextSprite> sprites;

  // The sprite, or none; a miss logs one warning per asset and key. `asset` may be none.
  static const Sprite* Find(const TextSpriteAsset* asset, int index);
  static const Sprite* Find(const TextSpriteAsset* asset, std::string_view name);

 private:
  static void WarnMissing(const TextSpriteAsset* asset, const std::string& key);
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
