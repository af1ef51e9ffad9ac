/*
 * Exposes the relay's two callback lists as data fields and its launch methods under the names
 * that clips call.
 */
#include "motion/Effects/AnimationEventRelay.h"

namespace QxTools {

GM_REGISTER(AnimationEventRelay, "QxTools.AnimationEventRelay") {
  t.Field("_event", &AnimationEventRelay::_event);
  t.Field("_event2", &AnimationEventRelay::_event2);
  t.Method("LaunchEvent", &AnimationEventRelay::LaunchEvent);
  t.Method("LaunchEvent2", &AnimationEventRelay::LaunchEvent2);
}

}  // namespace QxTools
