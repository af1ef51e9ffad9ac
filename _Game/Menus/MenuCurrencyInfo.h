#pragma once
#include "CorvalleTools/MenuManager/Feedback/UiCollectData.h"
#include "CorvalleTools/MenuManager/Menu.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Gravelmarch::Menus {

// The heads-up metal counter: set at once when a level starts, then counting to each new
// amount over half a second of game time.
class MenuCurrencyInfo : public CorvalleTools::Menus::Menu, public CorvalleFramework::Screens::MetalCounter {
  GM_OBJECT(MenuCurrencyInfo, CorvalleTools::Menus::Menu)
 public:
  static constexpr float REFRESH_TIME = 0.5f;

  engine::Ref<engine::Text> _valueText;
  bool _compressAtTenK = true;
  engine::Ref<CorvalleTools::Menus::UiCollectData> _collectData;
  engine::Ref<engine::RectTransform> _endCollect;
  // Played on each refresh and each arrival of a collect flight.
  engine::Ref<CorvalleTools::Menus::AnimationPlayer> _bounceAnimation;

  static inline engine::Ref<MenuCurrencyInfo> m_instance;
  static MenuCurrencyInfo* Instance();

  void Show(std::function<void()> onHide) override { CorvalleTools::Menus::Menu::Show(std::move(onHide)); }
  void Hide() override { CorvalleTools::Menus::Menu::Hide(); }
  void SetInstantly(float value) override;
  void Refresh(float value) override;
  void RefreshPlayingCollect(float value, engine::Vector3 fromWorldPosition) override;
  void RefreshPlayingCollect(float value, engine::Transform& fromTransform) override;
  void RefreshPlayingCollect(float value, engine::Vector3 fromWorldPosition, engine::Camera* fromCamera);
  void RefreshPlayingCollect(float value, engine::Transform& fromTransform, engine::Camera* fromCamera);

  float Value() const { return value_; }
  const std::string& Shown() const;
  // Flights that reached the counter so far.
  int FlightsLanded() const { return flightsLanded_; }

  void Awake() override;

 protected:
  void OnHideEnd() override;

 private:
  // False when hidden: the value is stored and written without counting.
  bool StoreWhenHidden(float value);
  // The flights of a gain, when there is one and the feedback overlay exists.
  void PlayCollect(float value, const engine::Vector3* fromWorldPosition, engine::Transform* fromTransform,
                   engine::Camera* fromCamera);
  void OnFlightLanded();
  void CountTo(float value);
  engine::Routine Counting(float target);
  void Write();

  engine::RoutineHandle refresher_;
  float value_ = 0.f;
  std::string shown_;
  int flightsLanded_ = 0;
};

}  // namespace Gravelmarch::Menus
