#pragma once
#include <string>

#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"
#include "engine/runtime/Routine.h"

namespace CorvalleTools::Menus {

// A menu button offering the publisher's rewarded video for a placement: fetching until one
// is available (asked again every 0.75 s of real time), then ready; a click shows it and
// reports whether it was watched.
class RewardedVideoButton : public MenuButton {
  GM_OBJECT(RewardedVideoButton, MenuButton)
 public:
  static constexpr float CHECK_DELAY = 0.75f;

  std::string PlacementName;
  engine::Ref<engine::GameObject> _readyObject;
  engine::Ref<engine::GameObject> _fetchingObject;
  engine::Ref<engine::GameObject> _freeObject;
  bool _simulateNoInternet = false;
  bool _simulateFreeRvMode = false;

  engine::Event<> RvSuccessed;
  engine::Event<> RvFailed;
  engine::Event<> RvBecameReady;

  bool FreeRvMode() const { return freeRvMode_; }
  void SetFreeRvMode(bool value);
  bool IsReady() const { return isReady_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Check();
  void Ready();
  void Watch();
  void Result(bool success);
  engine::Routine Polling();

  bool freeRvMode_ = false;
  bool isReady_ = false;
  engine::EventToken clickedToken_ = 0;
  engine::RoutineHandle checker_;
};

}  // namespace CorvalleTools::Menus
