/*
 * Registers InteractiveObject with the engine under its name, with no fields.
 */
#include "_Game/Zones/InteractiveObject.h"

namespace Gravelmarch {

GM_REGISTER(InteractiveObject, "Gravelmarch.InteractiveObject") {}

}  // namespace Gravelmarch
