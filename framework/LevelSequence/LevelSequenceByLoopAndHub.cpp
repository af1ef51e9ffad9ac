/*
 * Registers the hub beside the inherited list; GetLevel does not return it from there.
 */
#include "framework/LevelSequence/LevelSequenceByLoopAndHub.h"

namespace CorvalleFramework {

GM_REGISTER(LevelSequenceByLoopAndHub, "CorvalleFramework.LevelSequenceByLoopAndHub") {
  t.Field("_hubData", &LevelSequenceByLoopAndHub::_hubData);
}

}  // namespace CorvalleFramework
