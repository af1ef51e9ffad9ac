/*
 * Connects a button's click to its feedback. Awake subscribes Clicked and keeps the token, and
 * OnDestroy uses that token to unsubscribe; the button itself is looked up on first use and
 * cached.
 */
#include "motion/Effects/UiButton.h"

#include "engine/object/GameObject.h"
#include "engine/services/haptics/Haptics.h"

namespace QxTools {

GM_REGISTER(UiButton, "QxTools.UiButton") {
  t.Field("_scaler", &UiButton::_scaler);
  t.Field("_particleSystem", &UiButton::_particleSystem);
  t.Field("_hapticClip", &UiButton::_hapticClip);
}

engine::Button* UiButton::button() {
  // An empty result is not remembered, so the lookup repeats until a button is found.
  if (!m_button) m_button = GetComponent<engine::Button>();
  return m_button.get();
}

bool UiButton::IsInteractable() {
  engine::Button* b = button();
  return b && b->interactable();
}

void UiButton::SetInteractable(bool value) {
  if (engine::Button* b = button()) b->SetInteractable(value);
}

void UiButton::Awake() {
  if (engine::Button* b = button()) clickToken_ = b->onClick().Subscribe([this] { Clicked(); });
}

void UiButton::OnDestroy() {
  // Reads the cached reference instead of calling button(), so teardown never starts a component
  // lookup.
  if (engine::Button* b = m_button.get()) b->onClick().Unsubscribe(clickToken_);
}

void UiButton::Clicked() {
  if (Scaler* s = _scaler.get()) s->Play(false);
  if (engine::ParticleSystem* p = _particleSystem.get()) p->Play();
  // Straight to the device: button feedback is not a gameplay pulse and skips its gate.
  if (engine::HapticClip* clip = _hapticClip.get()) engine::Haptics::Current().PlayClip(*clip);
  // Raised last, once the feedback has been started; it is raised even when the feedback
  // references are empty.
  OnClicked.Raise();
}

}  // namespace QxTools
