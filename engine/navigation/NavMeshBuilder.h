#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

class NavMeshSettings;

// Voxelises walkable geometry into navigation mesh data (one tile). The bytes are what a
// baked file holds and what NavMeshData loads. Empty on failure, with the reason in `error`.
class NavMeshBuilder {
 public:
  static std::vector<std::uint8_t> Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                                         std::string* error = nullptr);
};

}  // namespace engine
