#pragma once
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "framework/RemoteConfigs/RemoteConfig.h"

namespace CorvalleTools::RemoteConfigs {

// Collects the remotely configured static fields, restores their last known values, then
// applies what the analytics SDK's remote configuration delivers, at once when ready and
// again on each update.
class RemoteConfigMaster : public Core::Singleton<RemoteConfigMaster> {
  GM_OBJECT(RemoteConfigMaster, Core::Singleton<RemoteConfigMaster>)
 public:
  enum class Backends { AnalyticsSdk = 0 };

  bool initializeAtStart = false;
  Backends backend = Backends::AnalyticsSdk;
  // For the editor's display only; nothing fills it.
  std::vector<RemoteConfig> debugRemoteConfigs;

  void Start() override;
  void OnDestroy() override;

  void Initialize();
  // Runs `action` now when values were fetched, else at the next fetch.
  void WhenRemoteConfigFetched(std::function<void()> action);
  bool isRemoteConfigFetched() const { return fetched_; }
  const std::vector<RemoteConfig>& remoteConfigs() const { return remoteConfigs_; }

 private:
  void Register();
  void Apply();
  std::vector<RemoteConfig> remoteConfigs_;
  std::vector<void (*)()> onRemoteConfigsUpdateds_;
  std::vector<std::function<void()>> whenRemoteConfigFetched_;
  bool fetched_ = false;
  engine::EventToken updatedToken_ = 0;
};

}  // namespace CorvalleTools::RemoteConfigs
