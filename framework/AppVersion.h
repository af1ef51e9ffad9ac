#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonAutoInitialize.h"

namespace CorvalleTools::Core {

// Tells once per launch whether the app's version differs from the one that ran last.
class AppVersion : public SingletonAutoInitialize<AppVersion> {
  GM_OBJECT(AppVersion, SingletonAutoInitialize<AppVersion>)
 public:
  static constexpr const char* kPrefKey = "AppVersion";

  static bool hasBeenUpdated();
  static const std::string& previousVersion();
  static const std::string& currentVersion();
  static bool isInitialized();

  // Called with (previous, current) now when the version changed and was read already,
  // else at the creation step when it changed.
  void WhenUpdated(std::function<void(const std::string&, const std::string&)> callback);

  void Awake() override;

 private:
  std::vector<std::function<void(const std::string&, const std::string&)>> whenUpdated_;
};

}  // namespace CorvalleTools::Core
