#pragma once
#include "devtools/MobileDebugger/Agent.h"
#include "engine/ui/InputField.h"

namespace CorvalleTools::MobileDebugger {

// A number or a text typed into an input field; the value read at load decides the parsing.
class InputFieldAgent : public Agent {
  GM_OBJECT(InputFieldAgent, Agent)
 public:
  engine::Ref<engine::InputField> Input;
  engine::Json Link;
  bool _selected = false;

  void Load() override;
  void InputEdit();
  void Select() { _selected = true; }
  void Deselect() { _selected = false; }
  void Tick() override;
  // Shows the value in the input without raising its change event.
  void ShowValue(const engine::Json& value);

 private:
  engine::EventToken select_ = 0, deselect_ = 0, endEdit_ = 0;
};

}  // namespace CorvalleTools::MobileDebugger
