/*
 * Edits and tests a camera's culling mask. The overloads taking a name turn it into a single bit
 * and pass that to the mask overloads, which do the work.
 */
#include "core/CameraX.h"

#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"

namespace CorvalleTools::Core {

namespace {
// Layer 3 gives 1 << 3 = 8. The shift is unsigned so that layer 31 can reach the top bit.
int LayerBit(std::string_view layer) {
  int index = engine::LayerMask::NameToLayer(layer);
  return index < 0 ? 0 : static_cast<int>(1u << index);
}
}  // namespace

void CameraX::LayerCullingShow(engine::Camera& cam, int layerMask) { cam.cullingMask |= layerMask; }

void CameraX::LayerCullingShow(engine::Camera& cam, std::string_view layer) {
  LayerCullingShow(cam, LayerBit(layer));
}

void CameraX::LayerCullingHide(engine::Camera& cam, int layerMask) { cam.cullingMask &= ~layerMask; }

void CameraX::LayerCullingHide(engine::Camera& cam, std::string_view layer) {
  LayerCullingHide(cam, LayerBit(layer));
}

// One shared layer is enough: mask 6 against 3 shares bit 1, so the result is true. A layerMask of
// 0 gives false.
bool CameraX::LayerCullingIncludes(const engine::Camera& cam, int layerMask) {
  return (cam.cullingMask & layerMask) != 0;
}

bool CameraX::LayerCullingIncludes(const engine::Camera& cam, std::string_view layer) {
  return LayerCullingIncludes(cam, LayerBit(layer));
}

}  // namespace CorvalleTools::Core
