/*
 * Registers the saveable element and its record base, neither adding fields.
 */
#include "framework/Datastores/ElementSaveable.h"

namespace CorvalleTools::Core {

GM_REGISTER(ElementSaveable, "CorvalleTools.Core.ElementSaveable") {}
GM_REGISTER(ElementSave, "CorvalleTools.Core.ElementSave") {}

}  // namespace CorvalleTools::Core
