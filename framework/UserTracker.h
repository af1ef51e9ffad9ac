#pragma once
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "framework/SerializedDate.h"

namespace CorvalleFramework {

// Follows the player's activity (focus, pause) during a session and writes the last time
// played into the user save. Comes with a scene or a start-up module; never created on demand.
class UserTracker : public CorvalleTools::Core::Singleton<UserTracker> {
  GM_OBJECT(UserTracker, CorvalleTools::Core::Singleton<UserTracker>)
 public:
  bool _autoSaveWhenAppLoseFocus = false;
  engine::Event<> OnPlayerQuitApp;
  engine::Event<bool> OnUserActivityChange;  // active

  static bool AutoSaveWhenAppLoseFocus();
  bool IsUserActive() const { return isUserActive_; }
  DateTime SessionStartDate() const { return sessionStartDate_; }
  // Seconds of real time.
  double SessionDuration() const;
  double InactivityDuration() const;
  double ActivityDuration() const;

  // Last time played = now, then the user save is written.
  void Save();

  void Awake() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void SetActive(bool active);
  static double Now();
  bool isUserActive_ = true;
  DateTime sessionStartDate_{}, lastActiveDate_{}, lastInactiveDate_{};
  // The same moments on the engine's real-time clock, which durations are measured on.
  double sessionStart_ = 0, lastActive_ = 0, lastInactive_ = 0;
};

}  // namespace CorvalleFramework
