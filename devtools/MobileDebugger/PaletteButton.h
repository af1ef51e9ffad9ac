/*
 * Holds the image, button and text references that make up one entry, so that other code can fill
 * and wire them.
 */
#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::MobileDebugger {

// One palette choice of the colour picker.
class PaletteButton : public engine::Behaviour {
  GM_OBJECT(PaletteButton, engine::Behaviour)
 public:
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Text> Text;
};

}  // namespace CorvalleTools::MobileDebugger
