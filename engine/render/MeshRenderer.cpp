/*
 * Registers the mesh path as the field "mesh".
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

GM_REGISTER(MeshRenderer, "MeshRenderer") { t.Field("mesh", &MeshRenderer::mesh); }

}  // namespace engine
