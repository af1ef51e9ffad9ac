/*
 * Holds the metal balance as a float and describes each change to it in an event record, which
 * listeners such as the level controller use to update the screen. The sign of the record's delta
 * tells a gain from a loss, and its source is given as a transform or, failing that, as a plain
 * position.
 */
#pragma once
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Gravelmarch {

// The player's metal wallet, the game's one currency.
class Currency : public engine::Behaviour {
  GM_OBJECT(Currency, engine::Behaviour)
 public:
  struct EventData {
    enum class Types : int { Unknown = 0, BuyNewRobot = 1, BuyRepair = 2, BuyUpgrade = 3, Loot = 4, Reward = 5 };

    float Value = 0.f;
    float Delta = 0.f;
    engine::Ref<engine::Transform> FromTransform;
    engine::Vector3 FromPosition{0.f};
    Types Type = Types::Unknown;

    // A delta of exactly zero is neither a gain nor a loss: both tests are false and the metal
    // counter is left alone.
    bool Increased() const { return Delta > 0.f; }
    bool Decreased() const { return Delta < 0.f; }
    bool IsFromTransform() const { return static_cast<bool>(FromTransform); }
  };

  bool _autoSave = true;
  // The look of the "+{0}" gain pop-up (a feedback settings asset of the UI layer).
  engine::Ref<engine::Asset> GainFeedbackData;

  engine::Event<const EventData&> Changed;

  float Metal() const { return _metal; }
  bool HasGainFeedbackData() const { return static_cast<bool>(GainFeedbackData); }

  void Initialize();
  void AddMetal(float amount, EventData::Types type, engine::Transform* from);
  void AddMetal(float amount, EventData::Types type, engine::Vector3 from);
  bool PayMetal(float price, EventData::Types type, engine::Transform* from);
  bool PayMetal(float price, EventData::Types type, engine::Vector3 from);
  // The comparison is inclusive: with 50 metal, a price of 50 is affordable and 50.5 is not.
  bool CanAffordMetal(float price) const { return price <= _metal; }

 private:
  void Raise(float delta, EventData::Types type, engine::Transform* from, engine::Vector3 position);
  void AutoSave();

  float _metal = 0.f;
};

}  // namespace Gravelmarch
