/*
 * Registers the abstract base without fields; the derived sequences register their own.
 */
#include "framework/LevelSequence/LevelSequence.h"

namespace CorvalleFramework {

GM_REGISTER(LevelSequence, "CorvalleFramework.LevelSequence") {}

}  // namespace CorvalleFramework
