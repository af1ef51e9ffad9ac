/*
 * Registers thirteen touch settings for reflection, each under a string equal to its member's
 * name, so a settings asset can be read field by field.
 */
#include "framework/TouchInput/TouchManagerSettings.h"

#include "engine/reflect/SerialMath.h"

namespace CorvalleTools::TouchInput {

GM_REGISTER(TouchManagerSettings, "CorvalleTools.TouchInput.TouchManagerSettings") {
  t.Field("useRectZone", &TouchManagerSettings::useRectZone);
  t.Field("touchZoneInverse", &TouchManagerSettings::touchZoneInverse);
  t.Field("touchRectArea", &TouchManagerSettings::touchRectArea);
  t.Field("MaxSimultaneousTouch", &TouchManagerSettings::MaxSimultaneousTouch);
  t.Field("overrideDoubleTouchMode", &TouchManagerSettings::overrideDoubleTouchMode);
  t.Field("useTwoFingerTouch", &TouchManagerSettings::useTwoFingerTouch);
  t.Field("useMoveType", &TouchManagerSettings::useMoveType);
  t.Field("moveTypeSensitivity", &TouchManagerSettings::moveTypeSensitivity);
  t.Field("useDragRestriction", &TouchManagerSettings::useDragRestriction);
  // Data is matched by the string, so this spelling has to stay even if the member is renamed;
  // files holding dragTreshold would otherwise no longer reach it.
  t.Field("dragTreshold", &TouchManagerSettings::dragTreshold);
  t.Field("TapTreshold", &TouchManagerSettings::TapTreshold);
  t.Field("swipeMaxDuration", &TouchManagerSettings::swipeMaxDuration);
  t.Field("swipeMinLength", &TouchManagerSettings::swipeMinLength);
}

}  // namespace CorvalleTools::TouchInput
