#pragma once
#include "devtools/MobileDebugger/Agent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace CorvalleTools::MobileDebugger {

// A colour shown as a swatch; the button opens the window's colour picker on it.
class ColorAgent : public Agent {
  GM_OBJECT(ColorAgent, Agent)
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Text> Text;

  void Load() override;
  void Edit(const engine::Json& value) override;
  void OpenPicker();

 private:
  void ShowColor(const engine::Json& value);
};

}  // namespace CorvalleTools::MobileDebugger
