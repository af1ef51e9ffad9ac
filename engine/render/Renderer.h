#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace engine {

// Something drawn with materials. The shared list is what the data names; `materials()`
// gives this renderer its own copies on first access, so changing them never touches the
// asset other renderers share.
class Renderer : public Behaviour {
  GM_OBJECT(Renderer, Behaviour)
 public:
  const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  Material* sharedMaterial() const;
  void SetSharedMaterial(Material* material);

  // This renderer's own instances, made on first access per slot.
  std::vector<Material*> materials();
  // Takes the list as this renderer's own: no copies are made of it later.
  void SetMaterials(const std::vector<Material*>& materials);
  Material* material();
  void SetMaterial(Material* material);

  int materialCount() const { return static_cast<int>(materials_.size()); }

  bool castShadows = true;
  bool receiveShadows = true;
  int sortingOrder = 0;

 private:
  void InstanceSlot(std::size_t i);

  std::vector<Ref<Material>> materials_;
  std::vector<bool> own_;  // slot holds a material this renderer owns (no copy needed)
};

}  // namespace engine
