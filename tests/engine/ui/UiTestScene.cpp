#include "UiTestScene.h"

namespace uitest {
GM_REGISTER(Recorder, "Tests.UiRecorder") {}
}  // namespace uitest
