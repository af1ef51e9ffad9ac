/*
 * Switches its own object off from the start hook; has no data fields.
 */
#include "motion/Effects/DisableOnStart.h"

#include "engine/object/GameObject.h"

namespace QxTools {

GM_REGISTER(DisableOnStart, "QxTools.DisableOnStart") {}

void DisableOnStart::Start() { gameObject()->SetActive(false); }

}  // namespace QxTools
