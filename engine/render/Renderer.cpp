#include "engine/render/Renderer.h"

namespace engine {

GM_REGISTER(Renderer, "Renderer") {
  t.Field("materials", &Renderer::materials_);
  t.Field("castShadows", &Renderer::castShadows);
  t.Field("receiveShadows", &Renderer::receiveShadows);
  t.Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), false);
}

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }

void Renderer::SetSharedMaterial(Material* material) {
  if (materials_.empty()) {
    materials_.push_back(material);
    own_.assign(1, false);
    return;
  }
  own_.resize(materials_.size(), false);
  materials_[0] = material;
  own_[0] = false;
}

void Renderer::InstanceSlot(std::size_t i) {
  own_.resize(materials_.size(), false);
  if (own_[i]) return;
  if (Material* shared = materials_[i].get()) materials_[i] = shared->CreateInstance();
  own_[i] = true;
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  out.reserve(materials_.size());
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    InstanceSlot(i);
    out.push_back(materials_[i].get());
  }
  return out;
}

void Renderer::SetMaterials(const std::vector<Material*>& materials) {
  materials_.assign(materials.begin(), materials.end());
  own_.assign(materials_.size(), true);
}

Material* Renderer::material() {
  if (materials_.empty()) return nullptr;
  InstanceSlot(0);
  return materials_[0].get();
}

void Renderer::SetMaterial(Material* material) {
  if (materials_.empty()) materials_.resize(1);
  own_.resize(materials_.size(), false);
  materials_[0] = material;
  own_[0] = true;
}

}  // namespace engine
