#include "devtools/MobileDebugger/CounterAgent.h"

#include <cmath>

#include "devtools/MobileDebugger/ValueText.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(CounterAgent, "CorvalleTools.MobileDebugger.CounterAgent") {
  t.Field("BackwardButton", &CounterAgent::BackwardButton);
  t.Field("ForwardButton", &CounterAgent::ForwardButton);
  t.Field("BackwardImage", &CounterAgent::BackwardImage);
  t.Field("ForwardImage", &CounterAgent::ForwardImage);
  t.Field("BackwardText", &CounterAgent::BackwardText);
  t.Field("ForwardText", &CounterAgent::ForwardText);
  t.Field("CurrentText", &CounterAgent::CurrentText);
  t.Field("step", &CounterAgent::step);
}

void CounterAgent::Load(float s) {
  Agent::Load();
  step = s;
  if (BackwardText) BackwardText->SetText("-" + FloatText(step));
  if (ForwardText) ForwardText->SetText("+" + FloatText(step));
  // Added beside the window's after-edit call, which a counter must keep too.
  Edited.Unsubscribe(edited_);
  edited_ = Edited.Subscribe([this] { ShowCurrent(); });
  if (engine::Button* b = BackwardButton.get()) {
    b->onClick().Clear();
    b->onClick().Subscribe([this] { Backward(); });
  }
  if (engine::Button* f = ForwardButton.get()) {
    f->onClick().Clear();
    f->onClick().Subscribe([this] { Forward(); });
  }
}

void CounterAgent::Move(int direction) {
  const engine::Json v = Value();
  if (Kind() == engine::FieldKind::Int && v.is_number_integer()) {
    const long long delta = static_cast<long long>(std::nearbyint(step));
    Edit(v.get<long long>() + direction * delta);
  } else if (Kind() == engine::FieldKind::Float && v.is_number()) {
    Edit(static_cast<double>(v.get<float>() + static_cast<float>(direction) * step));
  }
}

void CounterAgent::ShowCurrent() {
  if (CurrentText) CurrentText->SetText(ValueText(Value()));
}

void CounterAgent::Tick() {
  if (Valid()) ShowCurrent();
  Agent::Tick();
}

}  // namespace CorvalleTools::MobileDebugger
