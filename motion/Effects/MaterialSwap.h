#pragma once
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace QxTools {

// Swaps the material lists of listed renderers to alternates and back, optionally for a time.
class MaterialSwap : public engine::Behaviour {
  GM_OBJECT(MaterialSwap, engine::Behaviour)
 public:
  struct MaterialsData {
    GM_RECORD(MaterialsData, engine::NoBase)
   public:
    engine::Ref<engine::Renderer> Renderer;
    std::vector<engine::Ref<engine::Material>> Materials;
  };

  std::vector<MaterialsData> _data;

  bool isSwapped() const { return _isSwapped; }
  void Swap();
  void Original();
  void Toggle();
  // Swaps now and restores after `seconds` of game time, on the routine service: disabling
  // this object does not cancel the restore, destroying it does.
  void SwapFor(float seconds);
  // Cancels a pending restore; the materials stay as they are.
  void Stop();

  void Start() override;

 private:
  void StoreOriginals();

  std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<engine::Material*>>> _originalMats;
  bool _isSwapped = false;
  engine::RoutineHandle _swapper;
};

}  // namespace QxTools
