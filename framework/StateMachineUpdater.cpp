/*
 * Registers the updater under its type name, with no serialized fields.
 */
#include "framework/StateMachineUpdater.h"

namespace CorvalleTools::Core {

GM_REGISTER(StateMachineUpdater, "CorvalleTools.Core.StateMachineUpdater") {}

}  // namespace CorvalleTools::Core
