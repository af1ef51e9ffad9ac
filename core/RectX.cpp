#include "core/RectX.h"

#include "engine/math/Random.h"

namespace CorvalleTools::Core {

engine::Vector2 RectX::GetRandomPosition(const engine::Rect& rect) {
  float halfWidth = rect.width * 0.5f;
  float halfHeight = rect.height * 0.5f;
  float dx = engine::Random::Range(-halfWidth, halfWidth);
  float dy = engine::Random::Range(-halfHeight, halfHeight);
  return rect.position() + engine::Vector2(dx, dy);
}

}  // namespace CorvalleTools::Core
