/*
 * Keeps one displayed amount and moves it to new values, either at once or by a routine that
 * interpolates frame by frame and rewrites the text. A refresh first checks whether the counter is
 * active; a hidden one takes the value directly and starts no routine or flight. A gain with a
 * known origin also launches collect flights, whose landings replay the bounce and leave the
 * amount alone. One routine handle is shared, so a new target replaces the running count.
 */
#include "_Game/Menus/MenuCurrencyInfo.h"

#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"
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
  t.Field("_collectData", &MenuCurrencyInfo::_collectData);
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

// A count still running would overwrite the new value on its next frame, so it is stopped first.
void MenuCurrencyInfo::SetInstantly(float value) {
  StopRoutine(refresher_);
  value_ = value;
  Write();
}

// Returns true when the counter is not active and enabled and the value has already been stored,
// which tells the callers to stop there.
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

void MenuCurrencyInfo::RefreshPlayingCollect(float value, engine::Vector3 fromWorldPosition) {
  RefreshPlayingCollect(value, fromWorldPosition, nullptr);
}

void MenuCurrencyInfo::RefreshPlayingCollect(float value, engine::Transform& fromTransform) {
  RefreshPlayingCollect(value, fromTransform, nullptr);
}

void MenuCurrencyInfo::RefreshPlayingCollect(float value, engine::Vector3 fromWorldPosition, engine::Camera* fromCamera) {
  if (StoreWhenHidden(value)) return;
  PlayCollect(value, &fromWorldPosition, nullptr, fromCamera);
  CountTo(value);
}

void MenuCurrencyInfo::RefreshPlayingCollect(float value, engine::Transform& fromTransform, engine::Camera* fromCamera) {
  if (StoreWhenHidden(value)) return;
  PlayCollect(value, nullptr, &fromTransform, fromCamera);
  CountTo(value);
}

// The gain is measured from the amount shown now, which may be mid-count.
void MenuCurrencyInfo::PlayCollect(float value, const engine::Vector3* fromWorldPosition,
                                   engine::Transform* fromTransform, engine::Camera* fromCamera) {
  using CorvalleTools::Menus::UiFeedback;
  // With 30 shown on the way to 50, a refresh to 80 gives a gain of 50, the whole distance still
  // to count.
  const float gain = value - value_;
  engine::RectTransform* end = _endCollect.get();
  // A loss, an unchanged amount or a NaN fails this test and launches nothing; the caller still
  // counts to the value.
  if (!(gain > 0.f) || !end || !UiFeedback::Exists()) return;
  // Landings come later than this call, so the callback holds a Ref and tests it instead of using
  // a bare this pointer.
  engine::Ref<MenuCurrencyInfo> self(this);
  UiFeedback::CollectFeedback::Options options{.collectData = _collectData.get(),
                                                .onEachObjectMoveEnd = [self] {
                                                  if (self) self->OnFlightLanded();
                                                },
                                                .fromCamera = fromCamera};
  if (fromTransform) UiFeedback::Instance()->Collect.PlayFromTransform(gain, *fromTransform, *end, std::move(options));
  else UiFeedback::Instance()->Collect.PlayFromWorld(gain, *fromWorldPosition, *end, std::move(options));
}

// The counter bounces at each arrival.
void MenuCurrencyInfo::OnFlightLanded() {
  ++flightsLanded_;
  if (CorvalleTools::Menus::AnimationPlayer* bounce = _bounceAnimation.get()) bounce->Play();
}

engine::Routine MenuCurrencyInfo::Counting(float target) {
  // Starting from the amount on display keeps an interrupted count free of jumps: from 100 to 200,
  // 0.25 s gives a fraction of 0.5 and shows 150, and a new target then starts at 150.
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
