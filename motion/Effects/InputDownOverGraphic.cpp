/*
 * Registers the pointer-down reporter by name, with no data fields.
 */
#include "motion/Effects/InputDownOverGraphic.h"

namespace QxTools {

GM_REGISTER(InputDownOverGraphic, "QxTools.InputDownOverGraphic") {}

}  // namespace QxTools
