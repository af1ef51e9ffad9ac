/*
 * Registers the three recording menu classes under distinct string keys.
 */
#include "MenuWorld.h"

namespace menutest {
GM_REGISTER(RecordingMenu, "Tests.Menus.RecordingMenu") {}
GM_REGISTER(OtherMenu, "Tests.Menus.OtherMenu") {}
GM_REGISTER(ThirdMenu, "Tests.Menus.ThirdMenu") {}
}  // namespace menutest
