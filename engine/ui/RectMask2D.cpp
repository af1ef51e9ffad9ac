/*
 * Registers the mask type, which adds no fields.
 */
#include "engine/ui/RectMask2D.h"

namespace engine {

GM_REGISTER(RectMask2D, "RectMask2D") {}

}  // namespace engine
