#pragma once
#include <string>

#include "engine/object/Object.h"

namespace CorvalleTools::LoaderManager {

// Removes every "(Clone)" the engine's copying put into the name, so that a loaded copy
// carries its source's name (and with it the source's identity).
std::string WithoutCloneSuffix(std::string name);
void RemoveCloneSuffix(engine::Object& object);

}  // namespace CorvalleTools::LoaderManager
