/*
 * Registers the test host with the engine under its own name.
 */
#include "motion/support/Host.h"

namespace motiontest {
GM_REGISTER(Host, "Tests.Motion.Host") {}
}  // namespace motiontest
