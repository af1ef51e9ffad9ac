/*
 * Keeps the materials a renderer wears and swaps in private instances when a caller asks for ones
 * it may change. Three lists work together: materials_ holds what each slot wears, own_ marks
 * slots that need no copy, and instances_ remembers which instance came from which source. The
 * setters recompute the marks through Owns; the getters materials() and material() go through
 * InstanceSlot.
 */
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
  own_.resize(materials_.size());
  for (std::size_t i = 0; i < materials_.size(); ++i) own_[i] = Owns(materials_[i].get());
}

// Once material() has run, slot 0 holds the instance, and that is what this returns.
Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }

void Renderer::SetSharedMaterial(Material* material) {
  if (materials_.empty()) materials_.resize(1);
  own_.resize(materials_.size(), false);
  Wear(0, material);
}

bool Renderer::Owns(const Material* material) const {
  if (!material) return false;
  for (const Instance& i : instances_)
    if (i.own.get() == material) return true;
  return false;
}

void Renderer::Wear(std::size_t slot, Material* material) {
  materials_[slot] = material;
  own_[slot] = Owns(material);
}

void Renderer::InstanceSlot(std::size_t i) {
  // materials_ is also a registered field, so own_ may be shorter than it; the added slots start
  // unmarked.
  own_.resize(materials_.size(), false);
  if (own_[i]) return;
  own_[i] = true;
  Material* shared = materials_[i].get();
  if (!shared) return;
  // Slots wearing {A, B, A} end as {A1, B1, A1}: the third finds the instance made for the first,
  // and only two are created.
  for (const Instance& made : instances_)
    if (made.source.get() == shared && made.own) {
      materials_[i] = made.own;
      return;
    }
  Material* own = shared->CreateInstance();
  instances_.push_back({shared, own});
  materials_[i] = own;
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
  materials_.resize(materials.size());
  own_.resize(materials.size());
  // A list obtained from materials() can be passed back: Wear recognises the instances, so they
  // are not copied again.
  for (std::size_t i = 0; i < materials.size(); ++i) Wear(i, materials[i]);
}

Material* Renderer::material() {
  if (materials_.empty()) return nullptr;
  InstanceSlot(0);
  return materials_[0].get();
}

void Renderer::SetMaterial(Material* material) { SetSharedMaterial(material); }

void Renderer::OnDestroy() {
  for (Instance& made : instances_)
    if (Material* own = made.own.get()) Object::Destroy(own);
  instances_.clear();
}

}  // namespace engine
