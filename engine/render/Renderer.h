#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace engine {

// Something drawn with materials. The shared list is what the renderer wears; `materials()`
// gives this renderer its own instances on first access, so changing them never touches
// the asset other renderers share. One instance is kept per worn material: wearing that
// material again gives the same instance back. The instances are destroyed with the renderer.
class Renderer : public Behaviour {
  GM_OBJECT(Renderer, Behaviour)
 public:
  const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  Material* sharedMaterial() const;
  void SetSharedMaterial(Material* material);

  // This renderer's own instances, made on first access per slot.
  std::vector<Material*> materials();
  // Wears the list. Its entries that are this renderer's instances are used as they are;
  // any other material gets its instance on first access, as a shared one does.
  void SetMaterials(const std::vector<Material*>& materials);
  Material* material();
  void SetMaterial(Material* material);

  int materialCount() const { return static_cast<int>(materials_.size()); }

  bool castShadows = true;
  bool receiveShadows = true;
  int sortingOrder = 0;

  // The instances go with the renderer: nothing else wears them, and a level reloaded again
  // and again would otherwise pile them up in the asset database.
  void OnDestroy() override;

 private:
  struct Instance {
    Ref<Material> source;
    Ref<Material> own;
  };
  void InstanceSlot(std::size_t i);
  bool Owns(const Material* material) const;
  void Wear(std::size_t slot, Material* material);

  std::vector<Ref<Material>> materials_;
  std::vector<bool> own_;  // slot holds one of this renderer's instances (no copy needed)
  std::vector<Instance> instances_;  // made by this renderer, one per source material
};

}  // namespace engine
