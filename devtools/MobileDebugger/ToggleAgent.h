#pragma once
#include "devtools/MobileDebugger/Agent.h"
#include "devtools/MobileDebugger/NiceToggle.h"

namespace CorvalleTools::MobileDebugger {

// A bool edited by an animated switch.
class ToggleAgent : public Agent {
  GM_OBJECT(ToggleAgent, Agent)
 public:
  engine::Ref<engine::Image> Back;
  engine::Ref<CorvalleTools::MobileDebugger::NiceToggle> NiceToggle;

  void Load() override;

 private:
  engine::EventToken pressed_ = 0;
};

}  // namespace CorvalleTools::MobileDebugger
