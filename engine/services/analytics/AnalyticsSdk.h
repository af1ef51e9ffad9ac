#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Fields of a design event, in the order given.
using AnalyticsFields = std::vector<std::pair<std::string, std::string>>;

// The analytics service: design events and its remote configuration. Code reaches it
// through Current(); headless runs and tests get the recording backend.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void NewDesignEvent(const std::string& eventName) = 0;
  virtual void NewDesignEvent(const std::string& eventName, const AnalyticsFields& fields) = 0;

  virtual bool IsRemoteConfigsReady() const = 0;
  // Raised each time the remote values arrive or change.
  virtual Event<>& RemoteConfigsUpdated() = 0;
  virtual std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) = 0;
  virtual std::string GetABTestingId() = 0;
  virtual std::string GetABTestingVariantId() = 0;

  // Called once per frame with the real time since start-up.
  virtual void Tick(double /*realtime*/) {}

  static AnalyticsSdk& Current();
  // Replaces the backend until the engine is torn down.
  static void Install(std::unique_ptr<AnalyticsSdk> backend);
};

}  // namespace engine
