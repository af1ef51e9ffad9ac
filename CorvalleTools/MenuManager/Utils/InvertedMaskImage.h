#pragma once
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace CorvalleTools::Menus {

// An image drawn only outside the stencil mask around it: it renders with a copy of its
// usual material whose stencil test is "not equal", made the first time the UI asks.
class InvertedMaskImage : public engine::Image {
  GM_OBJECT(InvertedMaskImage, engine::Image)
 public:
  engine::Material* materialForRendering() override;

 private:
  engine::Ref<engine::Material> _invertMat;
};

}  // namespace CorvalleTools::Menus
