#include "devtools/MobileDebugger/ColorAgent.h"

#include "devtools/MobileDebugger/ColorPicker.h"
#include "devtools/MobileDebugger/MobileDebuggerGUI.h"
#include "devtools/MobileDebugger/ValueText.h"
#include "engine/math/ColorUtility.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(ColorAgent, "CorvalleTools.MobileDebugger.ColorAgent") {
  t.Field("Button", &ColorAgent::Button);
  t.Field("Image", &ColorAgent::Image);
  t.Field("Text", &ColorAgent::Text);
}

void ColorAgent::Load() {
  Agent::Load();
  ShowColor(Value());
  if (engine::Button* b = Button.get()) {
    b->onClick().Clear();
    b->onClick().Subscribe([this] { OpenPicker(); });
  }
}

void ColorAgent::OpenPicker() {
  MobileDebuggerGUI* ui = Window();
  ColorPicker* picker = ui ? ui->ColorPicker.get() : nullptr;
  if (!picker) return;
  picker->Show();
  picker->SetColor(ColorOf(Value()));
  picker->Validated.Clear();
  // The picker outlives rows: a row removed meanwhile is skipped.
  picker->Validated.Subscribe([self = engine::Ref<ColorAgent>(this)](engine::Color c) {
    if (ColorAgent* row = self.get()) row->Edit(ColorJson(c));
  });
}

void ColorAgent::Edit(const engine::Json& value) {
  Agent::Edit(value);
  ShowColor(value);
}

void ColorAgent::ShowColor(const engine::Json& value) {
  const engine::Color c = ColorOf(value);
  if (Image) Image->SetColor(c);
  if (Text) Text->SetText("#" + engine::ColorUtility::ToHtmlStringRGBA(c));
}

}  // namespace CorvalleTools::MobileDebugger
