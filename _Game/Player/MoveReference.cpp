/*
 * Registers the component at Awake, which lets Instance() find it.
 */
#include "_Game/Player/MoveReference.h"

namespace Gravelmarch {

GM_REGISTER(MoveReference, "Gravelmarch.MoveReference") {}

void MoveReference::Awake() { Registered::Set(this); }

}  // namespace Gravelmarch
