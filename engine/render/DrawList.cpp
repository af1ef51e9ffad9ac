/*
 * Empties a draw list between builds and totals items over its passes.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
  passes.clear();
  vertices.clear();
  textures.clear();
}

std::size_t DrawList::itemCount() const {
  std::size_t n = 0;
  for (const auto& p : passes) n += p.items.size();
  return n;
}

}  // namespace engine
