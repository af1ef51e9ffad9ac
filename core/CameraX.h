#pragma once
#include <string_view>

namespace engine {
class Camera;
}

namespace CorvalleTools::Core {

// Culling-mask edits on a camera, by mask bits or by layer name. An unknown layer name
// stands for no bits, so it changes nothing and includes nothing.
class CameraX {
 public:
  static void LayerCullingShow(engine::Camera& cam, int layerMask);
  static void LayerCullingShow(engine::Camera& cam, std::string_view layer);
  static void LayerCullingHide(engine::Camera& cam, int layerMask);
  static void LayerCullingHide(engine::Camera& cam, std::string_view layer);
  // True when the culling mask shares any bit with the given ones.
  static bool LayerCullingIncludes(const engine::Camera& cam, int layerMask);
  static bool LayerCullingIncludes(const engine::Camera& cam, std::string_view layer);
};

}  // namespace CorvalleTools::Core
