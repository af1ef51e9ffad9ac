/*
 * Tracks whether the player is active and for how long, and stamps the user save with the time of
 * writing. Focus and pause callbacks both end in SetActive, which records the moment twice: as a
 * date and as engine real time, from which durations are computed.
 */
#include "framework/UserTracker.h"

#include "engine/runtime/Time.h"
#include "engine/runtime/WallClock.h"
#include "framework/SaveMaster.h"

namespace CorvalleFramework {

using CorvalleTools::Core::SingletonAttribute;

GM_REGISTER(UserTracker, "CorvalleFramework.UserTracker") {
  t.Field("_autoSaveWhenAppLoseFocus", &UserTracker::_autoSaveWhenAppLoseFocus);
  t.Attr(SingletonAttribute::kName,
         SingletonAttribute(SingletonAttribute::KeepAcrossLoadsMode::Enable, SingletonAttribute::MultipleInstanceMode::Ignore,
                            SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::WholeObject)
             .ToJson());
  t.Method("Save", &UserTracker::Save);
}

double UserTracker::Now() { return engine::TicksToSeconds(engine::Engine::Get().clock().realtimeSinceStartup); }

bool UserTracker::AutoSaveWhenAppLoseFocus() {
  // With no registered instance the answer is false, and asking does not create one.
  UserTracker* t = RegisteredInstance();
  return t && t->_autoSaveWhenAppLoseFocus;
}

void UserTracker::Awake() {
  Singleton<UserTracker>::Awake();
  sessionStartDate_ = lastActiveDate_ = lastInactiveDate_ = engine::WallClock::Now();
  sessionStart_ = lastActive_ = lastInactive_ = Now();
}

double UserTracker::SessionDuration() const { return Now() - sessionStart_; }
// Losing focus at 100 s and asking at 130 s gives 30; while the user is active it is 0.
double UserTracker::InactivityDuration() const { return isUserActive_ ? 0.0 : Now() - lastInactive_; }
double UserTracker::ActivityDuration() const { return isUserActive_ ? Now() - lastActive_ : 0.0; }

// A repeated call with the same state restarts that state's stamp and raises the event again.
void UserTracker::SetActive(bool active) {
  isUserActive_ = active;
  if (active) {
    lastActiveDate_ = engine::WallClock::Now();
    lastActive_ = Now();
  } else {
    lastInactiveDate_ = engine::WallClock::Now();
    lastInactive_ = Now();
  }
  OnUserActivityChange.Raise(active);
}

void UserTracker::OnApplicationFocus(bool focused) { SetActive(focused); }

void UserTracker::OnApplicationPause(bool paused) {
  SetActive(!paused);
  if (paused && _autoSaveWhenAppLoseFocus) Save();
}

void UserTracker::OnApplicationQuit() {
  // Written before OnPlayerQuitApp is raised, so what its listeners change in the user save is not
  // part of this write.
  if (_autoSaveWhenAppLoseFocus) Save();
  OnPlayerQuitApp.Raise();
  Singleton<UserTracker>::OnApplicationQuit();
}

void UserTracker::Save() {
  if (UserSave* u = SaveMaster::UserSave()) {
    u->LastTimePlayed.Set(engine::WallClock::Now());
    u->Save();
  }
}

}  // namespace CorvalleFramework
