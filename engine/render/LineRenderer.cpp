/*
 * Registers the line's fields and guards access to its points by index: a bad index reads as zero
 * and writes nothing, so only SetPositionCount or SetPositions changes how many there are.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

GM_REGISTER(LineRenderer, "LineRenderer") {
  t.Field("positions", &LineRenderer::positions_);
  t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.Field("loop", &LineRenderer::loop);
  t.Field("startWidth", &LineRenderer::startWidth);
  t.Field("endWidth", &LineRenderer::endWidth);
  t.Field("startColor", &LineRenderer::startColor);
  t.Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::SetPositionCount(int count) {
  // A negative count must become 0 before the cast, which would otherwise turn it into a huge
  // size.
  positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count), Vector3(0.f));
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3(0.f);
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

}  // namespace engine
