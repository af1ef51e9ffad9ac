/*
 * Runs two small menus, one showing the frame rate and one showing level progress, each recording
 * itself in m_instance at Awake. The frame rate menu listens to the shared FPS counter from show
 * to hide and redraws on each update. The progress menu funnels every change of its bar through
 * Fill, whether Setup resets it or a Gliding routine moves it, so currentValue_ matches the last
 * fill requested.
 */
#include "_Game/Menus/MenuWidgets.h"

#include <algorithm>
#include <string>

#include "_Game/Menus/GameScreen.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "framework/FPS.h"

namespace Gravelmarch::Menus {

using CorvalleFramework::FPS;

GM_REGISTER(MenuFps, "Gravelmarch.Menus.MenuFps") {
  t.Field("_fpsText", &MenuFps::_fpsText);
  t.Field("_period", &MenuFps::_period);
  t.Field("_textGradient", &MenuFps::_textGradient);
}
GM_REGISTER(MenuLevelProgress, "Gravelmarch.Menus.MenuLevelProgress") {
  t.Field("_levelInfoText", &MenuLevelProgress::_levelInfoText);
  t.Field("_fillMask", &MenuLevelProgress::_fillMask);
}

MenuFps* MenuFps::Instance() { return ScreenInstance(m_instance); }
void MenuFps::Awake() { m_instance = this; }

void MenuFps::OnShowStart() {
  if (FPS::Period() != _period) FPS::SetPeriod(_period);
  Refresh(FPS::GetFPS());
  // Dropping the old token first keeps a second show without a hide from leaving two
  // subscriptions.
  FPS::Updated().Unsubscribe(token_);
  token_ = FPS::Updated().Subscribe([this](int fps) { Refresh(fps); });
}

void MenuFps::OnHideStart() { FPS::Updated().Unsubscribe(token_); }

void MenuFps::Refresh(int fps) {
  engine::Text* text = _fpsText.get();
  if (!text) return;
  // 30 frames give 0.5 on the gradient, and 144 is clamped to 60 and gives 1.
  text->SetColor(_textGradient.Evaluate(static_cast<float>(std::clamp(fps, 0, 60)) / 60.f));
  text->SetText(FPS::GetFPSToTstring());
}

MenuLevelProgress* MenuLevelProgress::Instance() { return ScreenInstance(m_instance); }
void MenuLevelProgress::Awake() { m_instance = this; }

void MenuLevelProgress::Fill(float value) {
  currentValue_ = value;
  if (engine::Image* fill = _fillMask.get()) fill->SetFillAmount(value);
}

void MenuLevelProgress::Setup(int level) {
  // A glide still running would overwrite the zero on its next frame.
  StopRoutine(refresher_);
  Fill(0.f);
  if (engine::Text* text = _levelInfoText.get()) text->SetText(level > 0 ? std::to_string(level) : std::string());
}

void MenuLevelProgress::Refresh(float value) {
  if (!gameObject()->activeInHierarchy()) return;
  // The new glide replaces the old one and starts from the fill reached so far.
  StopRoutine(refresher_);
  refresher_ = StartRoutine(Gliding(value));
}

engine::Routine MenuLevelProgress::Gliding(float target) {
  const float from = currentValue_;
  const float start = engine::Time::time();
  while (engine::Time::time() - start < REFRESH_TIME) {
    Fill(engine::Mathf::Lerp(from, target, (engine::Time::time() - start) / REFRESH_TIME));
    co_await engine::NextFrame();
  }
  // The loop ends without ever drawing the exact target, so it is set here.
  Fill(target);
}

}  // namespace Gravelmarch::Menus
