/*
 * Draws a robot's slot as alive or dead and keeps its health fill in step with a health bar.
 * Setup, RobotDied and RobotRepaired choose the look, while Follow and StopFollowing hold at most
 * one subscription at a time. bar_ is the bar assigned to the slot and followed_ the one listened
 * to, and the two differ after a death.
 */
#include "_Game/Menus/UiRobotPortrait.h"

#include <string>

#include "engine/object/GameObject.h"

namespace Gravelmarch::Menus {

GM_REGISTER(UiRobotPortrait, "Gravelmarch.Menus.UiRobotPortrait") {
  t.Field("_iconImage", &UiRobotPortrait::_iconImage);
  t.Field("_deadObject", &UiRobotPortrait::_deadObject);
  t.Field("_healthFillImage", &UiRobotPortrait::_healthFillImage);
  t.Field("_levelText", &UiRobotPortrait::_levelText);
}

void UiRobotPortrait::StopFollowing() {
  if (HealthBar* old = followed_.get()) old->Refreshed.Unsubscribe(token_);
  token_ = 0;
  followed_.Reset();
}

// The old bar goes first: after an upgrade its body returns to the pool and lives again
// as another robot.
void UiRobotPortrait::Follow(HealthBar* bar) {
  StopFollowing();
  if (!bar) return;
  followed_ = bar;
  token_ = bar->Refreshed.Subscribe([this](float p) { RefreshHealth(p); });
}

void UiRobotPortrait::Look(bool alive) {
  if (engine::Image* icon = _iconImage.get()) icon->sprite = alive ? aliveSprite_ : deadSprite_;
  if (engine::GameObject* dead = _deadObject.get()) dead->SetActive(!alive);
  // The fill jumps to full or empty here, and later values come from the followed bar's Refreshed
  // event.
  RefreshHealth(alive ? 1.f : 0.f);
}

void UiRobotPortrait::Setup(engine::Ref<engine::Sprite> alive, engine::Ref<engine::Sprite> dead, HealthBar* bar,
                            int level) {
  aliveSprite_ = alive;
  deadSprite_ = dead;
  bar_ = bar;
  if (bar) Follow(bar);
  else StopFollowing();
  // A slot set up without a bar is drawn as dead.
  Look(bar != nullptr);
  if (engine::Text* text = _levelText.get()) text->SetText(std::to_string(level));
}

void UiRobotPortrait::RefreshHealth(float percent) {
  if (engine::Image* fill = _healthFillImage.get()) fill->SetFillAmount(percent);
}

void UiRobotPortrait::RobotDied() {
  Look(false);
  // bar_ is left set, so Bar() still returns the dead robot's bar until a repair, Setup or
  // Unsubscribe.
  StopFollowing();
}

void UiRobotPortrait::RobotRepaired(HealthBar* bar) {
  bar_ = bar;
  Look(true);
  Follow(bar);
}

void UiRobotPortrait::Unsubscribe() {
  StopFollowing();
  bar_.Reset();
}

void UiRobotPortrait::OnDestroy() { StopFollowing(); }

}  // namespace Gravelmarch::Menus
