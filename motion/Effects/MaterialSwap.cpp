#include "motion/Effects/MaterialSwap.h"

#include "core/CoroutineService.h"

namespace QxTools {

GM_REGISTER(MaterialSwap::MaterialsData, "QxTools.MaterialSwap.MaterialsData") {
  t.Field("Renderer", &MaterialSwap::MaterialsData::Renderer);
  t.Field("Materials", &MaterialSwap::MaterialsData::Materials);
}

GM_REGISTER(MaterialSwap, "QxTools.MaterialSwap") { t.Field("_data", &MaterialSwap::_data); }

void MaterialSwap::Start() { StoreOriginals(); }

// Once per renderer, before anything of this swap is put on it: a swap asked for before
// the start hook must not take the alternates for the originals.
void MaterialSwap::StoreOriginals() {
  for (auto& entry : _data) {
    engine::Renderer* r = entry.Renderer.get();
    if (!r) continue;
    bool stored = false;
    for (auto& [renderer, mats] : _originalMats) stored = stored || renderer.get() == r;
    if (!stored) _originalMats.emplace_back(entry.Renderer, r->materials());
  }
}

void MaterialSwap::Swap() {
  if (_isSwapped) return;
  StoreOriginals();
  _isSwapped = true;
  for (auto& entry : _data) {
    engine::Renderer* r = entry.Renderer.get();
    if (!r) continue;  // destroyed since
    std::vector<engine::Material*> mats(entry.Materials.begin(), entry.Materials.end());
    r->SetMaterials(mats);
  }
}

void MaterialSwap::Original() {
  if (!_isSwapped) return;
  _isSwapped = false;
  for (auto& entry : _data) {
    engine::Renderer* r = entry.Renderer.get();
    if (!r) continue;
    for (auto& [renderer, mats] : _originalMats)
      if (renderer.get() == r) {
        r->SetMaterials(mats);
        break;
      }
  }
}

void MaterialSwap::Toggle() {
  if (_isSwapped) Original();
  else Swap();
}

void MaterialSwap::SwapFor(float seconds) {
  if (_swapper.IsRunning()) CoroutineService::Stop(_swapper);
  Swap();
  // The owner guard drops the restore once this component is gone.
  _swapper = CoroutineService::Delay(seconds, [this] { Original(); }, engine::Ref<engine::Object>(this));
}

void MaterialSwap::Stop() {
  if (_swapper.IsRunning()) CoroutineService::Stop(_swapper);
}

}  // namespace QxTools
