#pragma once
#include <string>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "_Game/Level/Currency.h"
#include "_Game/Zones/Usable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Gravelmarch {

// The hold-to-pay zone of a shop station: usable only while the station offers it and the
// price is affordable; shows the price, the hold progress and a marker while unaffordable.
class PayZone : public Usable {
  GM_OBJECT(PayZone, Usable)
 public:
  static constexpr int ICON_INDEX = 0;
  static constexpr float ICON_OFFSET = 0.25f;

  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::Image> _fillImage;
  engine::Ref<engine::GameObject> _cantAffordObject;
  // UI animation players: played on use, and while the player stands in a usable zone.
  engine::Ref<CorvalleTools::Menus::AnimationComponent> _useAnimation;
  engine::Ref<CorvalleTools::Menus::AnimationComponent> _usingAnimation;

  void Initialize(int price);

  bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool enabled);
  bool CanAfford() const { return _canAfford; }
  void SetCanAfford(bool canAfford);
  int Price() const { return _price; }
  void SetPrice(int price);
  // The price as the price label shows it: the number followed by the metal icon.
  const std::string& PriceText() const { return priceLabel_; }

  // Pays the current price for a station; a free price needs no payment.
  bool Pay(Currency::EventData::Types reason);

  void Use() override;
  void PlayerEnterZone() override;
  void PlayerExitZone() override;

  void OnDestroy() override;

 private:
  Gravelmarch::Currency* currency();
  bool Covers(float metal) const { return metal >= static_cast<float>(_price); }
  void StopUsingAnimation();

  bool _isEnabled = false;
  bool _canAfford = false;
  int _price = 0;
  std::string priceLabel_;
  engine::Ref<Gravelmarch::Currency> m_currency;
  engine::EventToken _fillToken = 0, _currencyToken = 0;
};

}  // namespace Gravelmarch
