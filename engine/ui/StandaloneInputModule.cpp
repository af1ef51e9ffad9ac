#include "engine/ui/StandaloneInputModule.h"

namespace engine {

GM_REGISTER(StandaloneInputModule, "StandaloneInputModule") {}

}  // namespace engine
