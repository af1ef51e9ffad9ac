/*
 * Execute only logs; the chain waits until AtCinematicEnd is called.
 */
#include "framework/Handlers/LevelIntroHandler.h"

#include "engine/core/Debug.h"

namespace CorvalleFramework {

void LevelIntroHandler::Execute() { engine::Debug::Log("Level intro"); }

}  // namespace CorvalleFramework
