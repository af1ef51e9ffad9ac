#pragma once
#include "devtools/MobileDebugger/Agent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace CorvalleTools::MobileDebugger {

// A number stepped down and up by two buttons.
class CounterAgent : public Agent {
  GM_OBJECT(CounterAgent, Agent)
 public:
  engine::Ref<engine::Button> BackwardButton, ForwardButton;
  engine::Ref<engine::Image> BackwardImage, ForwardImage;
  engine::Ref<engine::Text> BackwardText, ForwardText, CurrentText;
  float step = 0.f;

  using Agent::Load;  // the plain reload stays callable beside the loads with settings
  void Load(float step);
  void Backward() { Move(-1); }
  void Forward() { Move(1); }
  void Tick() override;

 private:
  void Move(int direction);
  void ShowCurrent();
  engine::EventToken edited_ = 0;
};

}  // namespace CorvalleTools::MobileDebugger
