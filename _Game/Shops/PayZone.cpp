/*
 * Combines two conditions, enabled by the station and affordable from the wallet, into CanBeUsed.
 * Wallet changes and new prices both end in SetCanAfford, while the station works through
 * SetIsEnabled; each setter recomputes CanBeUsed from both flags. Entering, leaving and using the
 * zone drive the animations around that state.
 */
#include "_Game/Shops/PayZone.h"

#include "_Game/Level/LevelController.h"
#include "engine/math/Types.h"
#include "motion/QxTools/RichText.h"

namespace Gravelmarch {

GM_REGISTER(PayZone, "Gravelmarch.PayZone") {
  t.Field("_priceText", &PayZone::_priceText);
  t.Field("_fillImage", &PayZone::_fillImage);
  t.Field("_cantAffordObject", &PayZone::_cantAffordObject);
  t.Field("_useAnimation", &PayZone::_useAnimation);
  t.Field("_usingAnimation", &PayZone::_usingAnimation);
}

Currency* PayZone::currency() {
  if (!m_currency)
    if (LevelController* level = LevelController::Instance()) m_currency = level->Currency.get();
  return m_currency.get();
}

void PayZone::Initialize(int price) {
  SetPrice(price);
  // A token of 0 means not yet subscribed, so calling Initialize again changes the price without
  // doubling the handlers.
  if (_fillToken == 0)
    _fillToken = DelayPercentUpdated.Subscribe([this](float progress) {
      if (engine::Image* fill = _fillImage.get()) fill->SetFillAmount(progress);
    });
  Currency* wallet = currency();
  SetCanAfford(wallet && Covers(wallet->Metal()));
  if (wallet && _currencyToken == 0)
    _currencyToken = wallet->Changed.Subscribe([this](const Currency::EventData& d) { SetCanAfford(Covers(d.Value)); });
  SetIsEnabled(true);
  CanBeUsed = _canAfford;
}

// The wallet can outlive this zone and its handler captures the zone, so it is removed here.
void PayZone::OnDestroy() {
  if (Currency* wallet = m_currency.get()) wallet->Changed.Unsubscribe(_currencyToken);
}

// A new price can change the answer for the same wallet: 900 metal covers 900 but not 910. Without
// a wallet the zone counts as unaffordable, even at price 0.
void PayZone::SetPrice(int price) {
  _price = price;
  priceLabel_ = QxTools::RichText::GetRightIconedValue(price, ICON_INDEX, ICON_OFFSET);
  if (engine::Text* label = _priceText.get()) label->SetText(priceLabel_);
  Currency* wallet = currency();
  SetCanAfford(wallet && Covers(wallet->Metal()));
}

void PayZone::SetCanAfford(bool canAfford) {
  _canAfford = canAfford;
  if (engine::GameObject* marker = _cantAffordObject.get()) marker->SetActive(!canAfford);
  // Runs on every affordable update, not just on a change, but only while the zone is enabled. A
  // station that disables the zone before paying therefore keeps a wallet change from re-arming
  // it.
  if (canAfford && _isEnabled) {
    // Off and on again re-arms the trigger, so a player already standing here starts holding.
    SetIsEnabled(false);
    SetIsEnabled(true);
  }
  CanBeUsed = canAfford && _isEnabled;
}

// Repeated calls with the same value leave the collider alone; only a real switch restarts the
// trigger.
void PayZone::SetIsEnabled(bool enabled) {
  if (enabled == _isEnabled) return;
  _isEnabled = enabled;
  if (engine::Collider* c = Collider()) c->SetEnabled(enabled);
  CanBeUsed = enabled && _canAfford;
}

// A price of 0 succeeds before the wallet is looked up, so it needs none. Otherwise a missing
// wallet means failure.
bool PayZone::Pay(Currency::EventData::Types reason) {
  if (_price == 0) return true;
  Currency* wallet = currency();
  return wallet && wallet->PayMetal(static_cast<float>(_price), reason, engine::Vector3(0.f));
}

// Stopping may leave the object at a scale in the middle of the animation, so the scale is set
// back to 1.
void PayZone::StopUsingAnimation() {
  if (CorvalleTools::Menus::AnimationComponent* using_ = _usingAnimation.get()) {
    using_->Stop();
    using_->transform()->SetLocalScale(engine::Vector3(1.f));
  }
}

void PayZone::PlayerEnterZone() {
  Usable::PlayerEnterZone();
  if (CanBeUsed)
    if (CorvalleTools::Menus::AnimationComponent* using_ = _usingAnimation.get()) using_->Play();
}

void PayZone::PlayerExitZone() {
  Usable::PlayerExitZone();
  StopUsingAnimation();
}

void PayZone::Use() {
  Usable::Use();
  StopUsingAnimation();
  if (CorvalleTools::Menus::AnimationComponent* use = _useAnimation.get()) use->Play();
  // Empties the hold progress so that the next use starts from zero.
  SetDelayPercent(0.f);
}

}  // namespace Gravelmarch
