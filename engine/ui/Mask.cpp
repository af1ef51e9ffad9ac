/*
 * Registers the mask type with its one serialized field.
 */
#include "engine/ui/Mask.h"

namespace engine {

GM_REGISTER(Mask, "Mask") { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace engine
