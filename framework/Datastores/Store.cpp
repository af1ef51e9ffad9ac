/*
 * Registers the Store base type, which adds no fields.
 */
#include "framework/Datastores/Store.h"

namespace CorvalleTools::Core {

GM_REGISTER(Store, "CorvalleTools.Core.Store") {}

}  // namespace CorvalleTools::Core
