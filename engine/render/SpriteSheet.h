#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteSheetEntry {
  GM_RECORD(SpriteSheetEntry, NoBase)
 public:
  std::string name;
  Vector4 rect{0.f, 0.f, 0.f, 0.f};  // x, y, width, height in pixels from the lower left
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border{0.f, 0.f, 0.f, 0.f};  // left, bottom, right, top
};

// Several sprites cut from one PNG, described as a JSON asset:
//   {"type": "SpriteSheet", "texture": "UI/Icons.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "coin", "rect": {"x": 0, "y": 0, "z": 64, "w": 64},
//                 "border": {"x": 8, "y": 8, "z": 8, "w": 8}}]}
// Each sprite is an asset of its own, referred to as {"asset": "UI/Icons#coin"}. Loading
// fails, naming the file, when the picture is missing, a name repeats or a rect leaves
// the picture.
class SpriteSheet : public Asset {
  GM_OBJECT(SpriteSheet, Asset)
 public:
  std::string texture;  // PNG under assets/
  float pixelsPerUnit = 100.f;
  std::vector<SpriteSheetEntry> sprites;

  // The sprite of that name, or none.
  Sprite* GetSprite(std::string_view name) const;
  const std::vector<Ref<Sprite>>& spriteAssets() const { return made_; }

  void OnLoaded() override;
  Asset* FindSubAsset(std::string_view name) override { return GetSprite(name); }

 private:
  std::vector<Ref<Sprite>> made_;
};

}  // namespace engine
