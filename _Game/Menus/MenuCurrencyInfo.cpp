#include "_Game/Menus/MenuCurrencyInfo.h"

#include "CorvalleTools/MenuManager/Utils/RichText.h"
#include "_Game/Menus/GameScreen.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "framework/Seams/Seam.h"

namespace Gravelmarch::Menus {

namespace Screens = CorvalleFramework::Screens;
using CorvalleTools::Menus::Utils::RichText;

GM_REGISTER(MenuCurrencyInfo, "Gravelmarch.Menus.MenuCurrencyInfo") {
  t.Field("_valueText", &MenuCurrencyInfo::_valueText);
  t.Field("_compressAtTenK", &MenuCurrencyInfo::_compressAtTenK);
  t.Field("_endCollect", &MenuCurrencyInfo::_endCollect);
  t.Field("_bounceAnimation", &MenuCurrencyInfo::_bounceAnimation);
}

namespace {
[[maybe_unused]] const auto seam = CorvalleFramework::Seam::Provide<Screens::MetalCounter>(
    Screens::Names::MenuCurrencyInfo, [] { return static_cast<Screens::MetalCounter*>(MenuCurrencyInfo::Instance()); });
}  // namespace

MenuCurrencyInfo* MenuCurrencyInfo::Instance() { return ScreenInstance(m_instance); }
void MenuCurrencyInfo::Awake() { m_instance = this; }

const std::string& MenuCurrencyInfo::Shown() const { return _valueText ? _valueText->text() : shown_; }

void MenuCurrencyInfo::Write() {
  shown_ = RichText::GetCurrencyString(value_, _compressAtTenK, RichText::ClampTypes::Floor);
  if (engine::Text* text = _valueText.get()) text->SetText(shown_);
}

void MenuCurrencyInfo::SetInstantly(float value) {
  StopRoutine(refresher_);
  value_ = value;
  Write();
}

bool MenuCurrencyInfo::StoreWhenHidden(float value) {
  if (isActiveAndEnabled()) return false;
  SetInstantly(value);
  return true;
}

void MenuCurrencyInfo::CountTo(float value) {
  StopRoutine(refresher_);
  refresher_ = StartRoutine(Counting(value));
}

void MenuCurrencyInfo::Refresh(float value) {
  if (StoreWhenHidden(value)) return;
  CountTo(value);
  if (CorvalleTools::Menus::AnimationPlayer* bounce = _bounceAnimation.get()) bounce->Play();
}

// The flights of the gain come with the feedback overlay; without one a gain only counts.
void MenuCurrencyInfo::RefreshPlayingCollect(float value, engine::Vector3) {
  if (StoreWhenHidden(value)) return;
  CountTo(value);
}

void MenuCurrencyInfo::RefreshPlayingCollect(float value, engine::Transform&) {
  if (StoreWhenHidden(value)) return;
  CountTo(value);
}

engine::Routine MenuCurrencyInfo::Counting(float target) {
  const float from = value_;
  const float start = engine::Time::time();
  while (engine::Time::time() - start < REFRESH_TIME) {
    value_ = engine::Mathf::Lerp(from, target, (engine::Time::time() - start) / REFRESH_TIME);
    Write();
    co_await engine::NextFrame();
  }
  value_ = target;
  Write();
}

void MenuCurrencyInfo::OnHideEnd() { StopRoutine(refresher_); }

}  // namespace Gravelmarch::Menus
