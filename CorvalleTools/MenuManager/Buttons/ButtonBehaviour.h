#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace CorvalleTools::Menus {

// A behaviour over the UI button on its object: finds the button on first use and listens to
// its clicks from creation to destruction.
class ButtonBehaviour : public engine::Behaviour {
  GM_OBJECT(ButtonBehaviour, engine::Behaviour)
 public:
  engine::Button* button();
  bool IsInteractable();
  void SetInteractable(bool value);

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void OnClick() = 0;

 private:
  engine::Ref<engine::Button> m_button;
  engine::EventToken clickToken_ = 0;
};

}  // namespace CorvalleTools::Menus
