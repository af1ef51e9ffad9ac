#pragma once
#include <string_view>

#include "engine/object/Object.h"

namespace Gravelmarch {

// Calls a reflected method without arguments on a component of a layer above the game
// (the UI animation players); false when the object or the method is missing.
bool CallByName(engine::Object* target, std::string_view method);

}  // namespace Gravelmarch
