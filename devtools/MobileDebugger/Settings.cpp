/*
 * Registers every field of the settings asset with the type registry under the member's own name.
 * The strings are separate from the members, so renaming a member does not change its registered
 * name, and a newly added field needs its own line here.
 */
#include "devtools/MobileDebugger/Settings.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(Settings, "CorvalleTools.MobileDebugger.Settings") {
  t.Field("LogReceiver", &Settings::LogReceiver);
  t.Field("HideButton", &Settings::HideButton);
  t.Field("FreezeTime", &Settings::FreezeTime);
  t.Field("Severity", &Settings::Severity);
  t.Field("ShowTime", &Settings::ShowTime);
  t.Field("ShowTrace", &Settings::ShowTrace);
  t.Field("Palettes", &Settings::Palettes);
  t.Field("FrontColor", &Settings::FrontColor);
  t.Field("BackColor", &Settings::BackColor);
  t.Field("DarkColor", &Settings::DarkColor);
  t.Field("BasicFont", &Settings::BasicFont);
  t.Field("Size", &Settings::Size);
  t.Field("HeaderFontSize", &Settings::HeaderFontSize);
  t.Field("ParagraphFontSize", &Settings::ParagraphFontSize);
}

}  // namespace CorvalleTools::MobileDebugger
