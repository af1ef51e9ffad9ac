/*
 * Connects a bool value to the switch: Load shows the value and subscribes, and later presses go
 * to Edit.
 */
#include "devtools/MobileDebugger/ToggleAgent.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(ToggleAgent, "CorvalleTools.MobileDebugger.ToggleAgent") {
  t.Field("Back", &ToggleAgent::Back);
  t.Field("NiceToggle", &ToggleAgent::NiceToggle);
}

void ToggleAgent::Load() {
  Agent::Load();
  auto* toggle = NiceToggle.get();
  if (!toggle) return;
  const engine::Json v = Value();
  // Anything but a boolean shows as off. Initialize raises no event, so loading makes no edit.
  toggle->Initialize(v.is_boolean() && v.get<bool>());
  toggle->pressed.Unsubscribe(pressed_);
  pressed_ = toggle->pressed.Subscribe([this](bool on) { Edit(on); });
}

}  // namespace CorvalleTools::MobileDebugger
