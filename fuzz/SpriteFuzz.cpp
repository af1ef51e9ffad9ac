// Sprite and sprite-sheet assets: loaded as the renderer's images find them. What loads
// names a picture inside the assets folder, and rects whose texture coordinates are finite
// and within the picture.
#include <cmath>
#include <filesystem>

#include "JsonMutator.h"
#include "LoaderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace {

// The picture a sprite reads lies under the assets root, going by its path: the shipped
// folders are links in the fuzz root, so where they lead on disk does not count.
void CheckSprite(const engine::Sprite& s) {
  const std::filesystem::path texture(s.texture);
  fuzz::Check(!texture.empty() && !texture.has_root_path(), "a sprite's picture is a path under the assets folder");
  for (const auto& part : texture.lexically_normal())
    fuzz::Check(part != "..", "a sprite's picture does not climb out of the assets folder");
  const engine::Vector2 size = s.textureSize();
  fuzz::Check(size.x > 0.f && size.y > 0.f && std::isfinite(size.x) && std::isfinite(size.y), "a sprite's picture has a size");
  const engine::Vector4 uv = s.uv();
  for (float v : {uv.x, uv.y, uv.z, uv.w})
    fuzz::Check(std::isfinite(v) && v >= 0.f && v <= 1.f, "texture coordinates finite and within the picture");
  fuzz::Check(uv.x < uv.z && uv.y < uv.w, "a sprite covers some of its picture");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoaderFixture& f = fuzz::LoaderFixture::Get();
  engine::Object* loaded = f.LoadInput(data, size);
  if (auto* sprite = dynamic_cast<engine::Sprite*>(loaded)) CheckSprite(*sprite);
  if (auto* sheet = dynamic_cast<engine::SpriteSheet*>(loaded)) {
    for (const auto& made : sheet->spriteAssets())
      if (engine::Sprite* s = made.get()) {
        CheckSprite(*s);
        f.assets().Remove(s);  // the sheet's sprites go with it
      }
  }
  f.Clear(loaded);
  return 0;
}
