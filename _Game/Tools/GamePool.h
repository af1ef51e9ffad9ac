#pragma once
#include "core/Pool.h"

namespace Gravelmarch {

// The scene's object pool; a level without one gets an object "Pool" holding it.
class GamePool {
 public:
  static CorvalleTools::Core::Pool* Get();
};

}  // namespace Gravelmarch
