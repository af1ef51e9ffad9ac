#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh named by `mesh` (an asset path the window backend resolves).
class MeshRenderer : public Renderer {
  GM_OBJECT(MeshRenderer, Renderer)
 public:
  std::string mesh;
};

}  // namespace engine
