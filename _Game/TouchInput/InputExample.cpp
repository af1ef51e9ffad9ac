#include "_Game/TouchInput/InputExample.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/math/Vec.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::TouchInput {

GM_REGISTER(InputExample, "CorvalleTools.TouchInput.InputExample") {
  t.Field("_panel", &InputExample::_panel);
  t.Field("_container", &InputExample::_container);
  t.Field("_tapMarker", &InputExample::_tapMarker);
}

engine::GameObject* InputExample::PanelOf(int fingerId) const {
  auto it = panels_.find(fingerId);
  return it == panels_.end() ? nullptr : it->second.get();
}

void InputExample::Write(engine::GameObject& panel, const FingerTouch& finger) const {
  std::vector<engine::Text*> texts = panel.GetComponentsInChildren<engine::Text>(true);
  const std::string values[] = {
      std::to_string(finger.id),
      engine::ToText(finger.isOverUI),
      engine::ToFixed(engine::Vec::Distance(finger.start, finger.current), 2),
      engine::ToFixed(finger.holdDuration, 2),
  };
  for (std::size_t i = 0; i < texts.size() && i < std::size(values); ++i) texts[i]->SetText(values[i]);
}

void InputExample::RemovePanel(int fingerId) {
  auto it = panels_.find(fingerId);
  if (it == panels_.end()) return;
  if (engine::GameObject* old = it->second.get()) engine::Object::Destroy(old);
  panels_.erase(it);
}

void InputExample::OnDown(const FingerTouch& finger) {
  RemovePanel(finger.id);
  engine::GameObject* tmpl = _panel.get();
  if (!tmpl) return;
  engine::Transform* parent = _container ? _container.get() : transform();
  engine::GameObject* panel = engine::Instantiate(*tmpl, parent);
  panel->SetActive(true);
  panels_[finger.id] = panel;
  Write(*panel, finger);
}

void InputExample::OnHeld(const FingerTouch& finger) {
  if (engine::GameObject* panel = PanelOf(finger.id)) Write(*panel, finger);
}

void InputExample::OnUp(const FingerTouch& finger) { RemovePanel(finger.id); }

void InputExample::OnTap(const FingerTouch&) {
  engine::GameObject* tmpl = _tapMarker.get();
  if (!tmpl) return;
  engine::GameObject* marker = engine::Instantiate(*tmpl, transform());
  marker->SetActive(true);
  engine::Object::Destroy(marker, TAP_MARKER_LIFETIME);
}

void InputExample::OnSwipe(const SwipeInfo& swipe) {
  engine::Debug::Log("Swipe Detected! Direction : " + std::string(SwipeInfo::ToString(swipe.direction)) +
                     ", Angle : " + engine::ToText(swipe.angle) + ", Length : " + engine::ToText(swipe.length));
}

}  // namespace CorvalleTools::TouchInput
