#include "motion/Effects/AnimationEventRelay.h"

namespace QxTools {

GM_REGISTER(AnimationEventRelay, "QxTools.AnimationEventRelay") {
  t.Method("LaunchEvent", &AnimationEventRelay::LaunchEvent);
  t.Method("LaunchEvent2", &AnimationEventRelay::LaunchEvent2);
}

}  // namespace QxTools
