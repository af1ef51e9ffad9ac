#include "engine/render/Sprite.h"

namespace engine {

GM_REGISTER(Sprite, "Sprite") {
  t.Field("texture", &Sprite::texture);
  t.Field("rect", &Sprite::rect);
  t.Field("pivot", &Sprite::pivot);
  t.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
  t.Field("border", &Sprite::border);
}

}  // namespace engine
