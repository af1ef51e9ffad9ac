#pragma once
#include "devtools/MobileDebugger/Agent.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"

namespace CorvalleTools::MobileDebugger {

// A number edited by a slider over a range.
class SliderAgent : public Agent, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  GM_OBJECT(SliderAgent, Agent)
 public:
  engine::Ref<engine::Text> CurrentText, MinText, MaxText;
  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::Image> Handle, Bar;
  engine::Vector2 _range{0.f};
  bool _pointed = false;

  using Agent::Load;  // the plain reload stays callable beside the loads with settings
  void Load(float min, float max);
  void Tick() override;
  // A range whose minimum equals its maximum has none: the slider stays put.
  bool HasRange() const { return _range.x != _range.y; }
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 private:
  void Moved(float t);
  void ShowCurrent();
  engine::EventToken moved_ = 0, edited_ = 0;
};

}  // namespace CorvalleTools::MobileDebugger
