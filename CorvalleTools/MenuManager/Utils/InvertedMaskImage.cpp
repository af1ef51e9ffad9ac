/*
 * Builds the inverted material on first use and keeps it for later calls.
 */
#include "CorvalleTools/MenuManager/Utils/InvertedMaskImage.h"

#include "engine/ui/UiDrawOrder.h"

namespace CorvalleTools::Menus {

GM_REGISTER(InvertedMaskImage, "CorvalleTools.Menus.Utils.InvertedMaskImage") {}

engine::Material* InvertedMaskImage::materialForRendering() {
  if (!_invertMat) {
    engine::Material* usual = engine::Image::materialForRendering();
    // Nothing is stored here, so the next call tries again.
    if (!usual) return nullptr;
    // Changing a copy leaves the usual material's stencil test as it was.
    _invertMat = usual->CreateInstance();
    _invertMat->SetFloat("_StencilComp", static_cast<float>(engine::StencilCompare::NotEqual));
  }
  return _invertMat.get();
}

}  // namespace CorvalleTools::Menus
