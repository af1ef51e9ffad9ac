#pragma once
#include <functional>

namespace CorvalleFramework {

// The curtain steps the level-flow handlers share: each calls `onEnd` when the curtain has
// moved, or at once when there is no curtain.
void CloseCurtain(std::function<void()> onEnd);
void OpenCurtain(std::function<void()> onEnd);

}  // namespace CorvalleFramework
