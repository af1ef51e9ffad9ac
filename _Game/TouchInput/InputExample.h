#pragma once
#include <map>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "framework/TouchInput/BaseTouchInput.h"

namespace CorvalleTools::TouchInput {

// A sample input component: a panel per finger that is down (its id, whether it is over the
// UI, how far it moved and how long it has been held), a short-lived marker on each tap and a
// log line per swipe. Nothing in the game places it.
class InputExample : public BaseTouchInput {
  GM_OBJECT(InputExample, BaseTouchInput)
 public:
  static constexpr float TAP_MARKER_LIFETIME = 0.1f;

  engine::Ref<engine::GameObject> _panel;      // template; its first four texts take the data
  engine::Ref<engine::Transform> _container;   // where the panels go
  engine::Ref<engine::GameObject> _tapMarker;  // template, placed under this object

  // The live panel of a finger, or null.
  engine::GameObject* PanelOf(int fingerId) const;
  std::size_t PanelCount() const { return panels_.size(); }

  void OnDown(const FingerTouch& finger) override;
  void OnHeld(const FingerTouch& finger) override;
  void OnUp(const FingerTouch& finger) override;
  void OnTap(const FingerTouch& finger) override;
  void OnSwipe(const SwipeInfo& swipe) override;

 private:
  void Write(engine::GameObject& panel, const FingerTouch& finger) const;
  void RemovePanel(int fingerId);

  std::map<int, engine::Ref<engine::GameObject>> panels_;
};

}  // namespace CorvalleTools::TouchInput
