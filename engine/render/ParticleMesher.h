#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/DrawList.h"

namespace engine {

class ParticleSystem;

// Turns a particle system's live particles into camera-facing quads for its soft round spot
// (0..1 coordinates across each quad), each in its colour at its age. Alpha-blended particles
// come farthest first so nearer smoke covers farther; added light needs no order.
class ParticleMesher {
 public:
  void Billboards(std::vector<DrawVertex>& out, const ParticleSystem& system, Vector3 right, Vector3 up,
                  Vector3 forward);

 private:
  std::vector<std::pair<float, std::uint32_t>> order_;  // depth and index, kept between frames
};

}  // namespace engine
