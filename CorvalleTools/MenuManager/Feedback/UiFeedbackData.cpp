/*
 * Registers the pop-up settings with the engine under a fixed name and decides whether a drift is
 * long enough to count.
 */
#include "CorvalleTools/MenuManager/Feedback/UiFeedbackData.h"

#include <glm/geometric.hpp>

namespace CorvalleTools::Menus {

GM_REGISTER(UiFeedbackData, "CorvalleTools.Menus.UiFeedbackData") {
  t.Field("Template", &UiFeedbackData::Template);
  t.Field("Velocity", &UiFeedbackData::Velocity);
  t.Field("MoveCurve", &UiFeedbackData::MoveCurve);
  t.Field("Duration", &UiFeedbackData::Duration);
  t.Field("FadeOutDuration", &UiFeedbackData::FadeOutDuration);
}

// Lengths up to 1e-5 count as standing still, which absorbs float rounding.
bool UiFeedbackData::HasVelocity() const { return glm::length(Velocity) > 1e-5f; }

}  // namespace CorvalleTools::Menus
