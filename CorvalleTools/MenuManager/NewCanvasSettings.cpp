/*
 * Registers the canvas settings asset, binding each setting to a named field. The name strings are
 * separate from the member pointers, so renaming a member leaves its registered name as it was,
 * and a new setting needs its own line here.
 */
#include "CorvalleTools/MenuManager/NewCanvasSettings.h"

namespace CorvalleTools::Menus {

GM_REGISTER(NewCanvasSettings, "CorvalleTools.Menus.NewCanvasSettings") {
  t.Field("renderMode", &NewCanvasSettings::renderMode);
  t.Field("scaleMode", &NewCanvasSettings::scaleMode);
  t.Field("scaleFactor", &NewCanvasSettings::scaleFactor);
  t.Field("referenceResolution", &NewCanvasSettings::referenceResolution);
  t.Field("screenMatchMode", &NewCanvasSettings::screenMatchMode);
  t.Field("matchWidthOrHeight", &NewCanvasSettings::matchWidthOrHeight);
  t.Field("physicalUnit", &NewCanvasSettings::physicalUnit);
  t.Field("fallbackScreenDPI", &NewCanvasSettings::fallbackScreenDPI);
  t.Field("defaultSpriteDPI", &NewCanvasSettings::defaultSpriteDPI);
  t.Field("referencePixelsPerUnit", &NewCanvasSettings::referencePixelsPerUnit);
}

}  // namespace CorvalleTools::Menus
