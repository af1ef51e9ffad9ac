/*
 * Keeps the metal balance in memory as a float and announces each change with its signed delta and
 * source. Initialize loads the balance from the player save. Gains and payments then share one
 * order: check, change the balance, raise the event, save if enabled. Listeners therefore run
 * before the save is written.
 */
#include "_Game/Level/Currency.h"

#include <cmath>
#include <limits>

#include "framework/PlayerSave.h"
#include "framework/SaveMaster.h"

namespace Gravelmarch {

GM_REGISTER(Currency, "Gravelmarch.Currency") {
  t.Field("_autoSave", &Currency::_autoSave);
  t.Field("GainFeedbackData", &Currency::GainFeedbackData);
}

void Currency::Initialize() {
  if (CorvalleFramework::PlayerSave* save = CorvalleFramework::SaveMaster::PlayerSave())
    _metal = static_cast<float>(save->Currency.Metal);
}

void Currency::Raise(float delta, EventData::Types type, engine::Transform* from, engine::Vector3 position) {
  EventData data;
  data.Value = _metal;
  data.Delta = delta;
  data.FromTransform = from;
  // A source transform takes precedence, and the position is then left at zero.
  data.FromPosition = from ? engine::Vector3(0.f) : position;
  data.Type = type;
  Changed.Raise(data);
}

void Currency::AddMetal(float amount, EventData::Types type, engine::Transform* from) {
  // Zero and negative amounts change nothing and raise no event.
  if (amount <= 0.f) return;
  _metal += amount;
  Raise(amount, type, from, engine::Vector3(0.f));
  AutoSave();
}

void Currency::AddMetal(float amount, EventData::Types type, engine::Vector3 from) {
  if (amount <= 0.f) return;
  _metal += amount;
  Raise(amount, type, nullptr, from);
  AutoSave();
}

bool Currency::PayMetal(float price, EventData::Types type, engine::Transform* from) {
  // Paying the exact balance is allowed. A price of zero or less returns false, so callers can't
  // treat free items as a payment.
  if (price <= 0.f || price > _metal) return false;
  _metal -= price;
  Raise(-price, type, from, engine::Vector3(0.f));
  AutoSave();
  return true;
}

bool Currency::PayMetal(float price, EventData::Types type, engine::Vector3 from) {
  if (price <= 0.f || price > _metal) return false;
  _metal -= price;
  Raise(-price, type, nullptr, from);
  AutoSave();
  return true;
}

void Currency::AutoSave() {
  if (!_autoSave) return;
  if (CorvalleFramework::PlayerSave* save = CorvalleFramework::SaveMaster::PlayerSave()) {
    // A loaded amount near the int limit plus a gain would not fit: the save keeps the limit.
    const double whole = std::floor(static_cast<double>(_metal));
    // The save holds whole metal: 12.75 is written as 12, while _metal keeps the fraction.
    save->Currency.Metal = whole >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                           : static_cast<int>(whole);
    save->Save();
  }
}

}  // namespace Gravelmarch
