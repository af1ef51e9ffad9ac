#include "devtools/MobileDebugger/InputFieldAgent.h"

#include "devtools/MobileDebugger/ValueText.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(InputFieldAgent, "CorvalleTools.MobileDebugger.InputFieldAgent") {
  t.Field("Input", &InputFieldAgent::Input);
}

void InputFieldAgent::Load() {
  Agent::Load();
  Link = Value();
  if (engine::InputField* in = Input.get()) {
    in->onSelect().Unsubscribe(select_);
    in->onDeselect().Unsubscribe(deselect_);
    in->onEndEdit().Unsubscribe(endEdit_);
    select_ = in->onSelect().Subscribe([this](const std::string&) { Select(); });
    // The typed text is taken when the edit ends, then the row shows the field again.
    endEdit_ = in->onEndEdit().Subscribe([this](const std::string&) { InputEdit(); });
    deselect_ = in->onDeselect().Subscribe([this](const std::string&) { Deselect(); });
  }
}

void InputFieldAgent::InputEdit() {
  engine::InputField* in = Input.get();
  if (!in) return;
  const std::string& text = in->text();
  if (Link.is_number_integer()) {
    if (auto v = ParseInteger(text)) Edit(*v);
  } else if (Link.is_number_float()) {
    if (auto v = ParseDecimal(text)) Edit(*v);
  } else if (Link.is_string()) {
    Edit(text);
  }
}

void InputFieldAgent::ShowValue(const engine::Json& value) {
  if (engine::InputField* in = Input.get()) {
    std::string text = ValueText(value);
    if (in->text() != text) in->SetTextWithoutNotify(std::move(text));
  }
}

void InputFieldAgent::Tick() {
  if (Valid() && !_selected) ShowValue(Value());
  Agent::Tick();
}

}  // namespace CorvalleTools::MobileDebugger
