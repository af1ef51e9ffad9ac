/*
 * Registers the button's three references by name with the type registry; there is no behaviour
 * here.
 */
#include "devtools/MobileDebugger/PaletteButton.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(PaletteButton, "CorvalleTools.MobileDebugger.PaletteButton") {
  t.Field("Image", &PaletteButton::Image);
  t.Field("Button", &PaletteButton::Button);
  t.Field("Text", &PaletteButton::Text);
}

}  // namespace CorvalleTools::MobileDebugger
