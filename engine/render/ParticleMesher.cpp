/*
 * Appends two triangles per visible particle, spanned by the given right and up vectors, to
 * whatever the output already holds. The draw order is worked out first, in a scratch list of
 * depths and indices, so the system's particles are never moved.
 */
#include "engine/render/ParticleMesher.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleMesher::Billboards(std::vector<DrawVertex>& out, const ParticleSystem& system, Vector3 right,
                                Vector3 up, Vector3 forward) {
  const auto& particles = system.particles();
  const Vector3 r = right * (system.startSize * 0.5f), u = up * (system.startSize * 0.5f);
  order_.clear();
  // Depth along the view direction; leaving out the camera's position shifts all depths equally
  // and keeps the order.
  for (std::uint32_t i = 0; i < particles.size(); ++i) order_.emplace_back(glm::dot(particles[i].position, forward), i);
  // Stable, so particles at equal depth keep the system's order.
  if (system.blendMode == ParticleBlendMode::Alpha)
    std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  out.reserve(out.size() + particles.size() * 6);
  for (const auto& [depth, index] : order_) {
    const Particle& p = particles[index];
    const Color32 c(system.ColorOf(p));
    if (c.a == 0) continue;  // faded out: nothing to draw
    const Vector3 o = p.position;
    out.push_back({o - r - u, {0.f, 0.f}, c});
    out.push_back({o + r - u, {1.f, 0.f}, c});
    out.push_back({o + r + u, {1.f, 1.f}, c});
    out.push_back({o - r - u, {0.f, 0.f}, c});
    out.push_back({o + r + u, {1.f, 1.f}, c});
    out.push_back({o - r + u, {0.f, 1.f}, c});
  }
}

}  // namespace engine
