#pragma once
#include <functional>

#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Graphic.h"

namespace Gravelmarch {

// An on-screen attack button with show, hide and engage animations; a click raises `Clicked`
// once until it is shown again.
class AttackZoneButton : public engine::Behaviour {
  GM_OBJECT(AttackZoneButton, engine::Behaviour)
 public:
  engine::Ref<CorvalleTools::Menus::MenuButton> _button;
  engine::Ref<engine::Transform> _root;
  engine::Ref<CorvalleTools::Menus::AnimationDispatcher> _showAnimation;
  engine::Ref<CorvalleTools::Menus::AnimationDispatcher> _hideAnimation;
  engine::Ref<CorvalleTools::Menus::AnimationDispatcher> _engageAnimation;
  float _hideDuration = 1.f;
  engine::Ref<engine::Graphic> _extendedClickZone;

  engine::Event<> Clicked;

  void Show();
  // The button's object goes off `_hideDuration` seconds later, then `onEnd` runs.
  void Hide(std::function<void()> onEnd = {});

  bool WasClicked() const { return _wasClicked; }

  void OnDestroy() override;

 private:
  void OnButtonClicked();
  void StopListening();

  bool _wasClicked = false;
  std::function<void()> _wasHidden;
  engine::Ref<CorvalleTools::Menus::MenuButton> _listened;
  engine::EventToken _clickToken = 0;
  engine::RoutineHandle _hider;
};

}  // namespace Gravelmarch
