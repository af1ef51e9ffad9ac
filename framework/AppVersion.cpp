/*
 * Compares the version stored in the preferences with the running app's at Awake and keeps the
 * result in shared state behind static getters. Callbacks registered earlier are queued until
 * then, later ones are answered at once. A teardown hook puts the state back to uninitialized.
 */
#include "framework/AppVersion.h"

#include "core/ScriptExecutionOrderAttribute.h"
#include "engine/services/Application.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/ResetAtTeardown.h"

namespace CorvalleTools::Core {

GM_REGISTER(AppVersion, "CorvalleTools.Core.AppVersion") {
  ScriptExecutionOrderAttribute(-1100).ApplyTo(t);
}

namespace {
struct VersionState {
  bool hasBeenUpdated = false;
  std::string previous, current;
  bool initialized = false;
};
// Built on first use, so the getters work before Awake and simply report the defaults.
VersionState& V() {
  static VersionState v;
  return v;
}
engine::ResetAtTeardown versionReset([] { V() = VersionState{}; });
}  // namespace

bool AppVersion::hasBeenUpdated() { return V().hasBeenUpdated; }
const std::string& AppVersion::previousVersion() { return V().previous; }
const std::string& AppVersion::currentVersion() { return V().current; }
bool AppVersion::isInitialized() { return V().initialized; }

void AppVersion::WhenUpdated(std::function<void(const std::string&, const std::string&)> callback) {
  if (!callback) return;
  if (V().initialized) {
    if (V().hasBeenUpdated) callback(V().previous, V().current);
    return;
  }
  whenUpdated_.push_back(std::move(callback));
}

void AppVersion::Awake() {
  SingletonAutoInitialize<AppVersion>::Awake();
  versionReset.Arm();
  VersionState& v = V();
  // With nothing stored yet this reads "0.0.0", so a first launch of version 1.0.0 counts as
  // updated.
  v.previous = engine::PlayerPrefs::GetString(kPrefKey, "0.0.0");
  v.current = engine::Application::version();
  v.hasBeenUpdated = v.previous != v.current;
  // Moved into a local, so a callback that registers another cannot reallocate the list being
  // walked.
  auto callbacks = std::move(whenUpdated_);
  whenUpdated_.clear();
  if (v.hasBeenUpdated)
    for (auto& c : callbacks) c(v.previous, v.current);
  v.initialized = true;
  // Written after the comparison; storing it earlier would lose the previous version.
  engine::PlayerPrefs::SetString(kPrefKey, v.current);
}

}  // namespace CorvalleTools::Core
