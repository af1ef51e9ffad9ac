#include "framework/LoaderManager/BasicSceneLevel.h"

namespace Game {

// Registers the plain level root, which adds no fields.
GM_REGISTER(BasicSceneLevel, "Game.BasicSceneLevel") {}

}  // namespace Game
