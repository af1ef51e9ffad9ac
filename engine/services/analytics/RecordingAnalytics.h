#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/JsonLinesFile.h"
#include "engine/services/analytics/AnalyticsSdk.h"

namespace engine {

struct DesignEventRecord {
  std::string name;
  AnalyticsFields fields;
  bool hasFields = false;
};

// Keeps every design event in memory and appends it to "analytics.jsonl". Its remote
// configuration comes from "remote-config.json" in the data folder when present:
//   {"readyAfterSeconds": 0.5, "abTestingId": "A", "abTestingVariantId": "1",
//    "configs": {"PriceFactor": "1.5"}}
// The values are ready that many seconds of real time after the backend starts
// (0.5 by default; a negative number or null: never), and the updated event is raised then.
class RecordingAnalytics : public AnalyticsSdk {
 public:
  static constexpr const char* kConfigFile = "remote-config.json";
  static constexpr const char* kJournalFile = "analytics.jsonl";
  static constexpr double kDefaultReadyDelay = 0.5;

  // Reads the configuration file; the ready delay counts from `now` (real seconds).
  explicit RecordingAnalytics(double now = 0.0);

  void NewDesignEvent(const std::string& eventName) override;
  void NewDesignEvent(const std::string& eventName, const AnalyticsFields& fields) override;

  bool IsRemoteConfigsReady() const override { return ready_; }
  Event<>& RemoteConfigsUpdated() override { return updated_; }
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) override;
  std::string GetABTestingId() override { return abTestId_; }
  std::string GetABTestingVariantId() override { return abVariantId_; }
  void Tick(double realtime) override;

  // Test and tool controls.
  void SetReadyDelay(std::optional<double> seconds) { readyDelay_ = seconds; }
  void SetRemoteValue(const std::string& key, std::string value) { values_[key] = std::move(value); }
  void SetABTesting(std::string id, std::string variant) {
    abTestId_ = std::move(id);
    abVariantId_ = std::move(variant);
  }
  // Makes the values ready now (when not yet) and raises the updated event.
  void PublishNow();

  const std::vector<DesignEventRecord>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  void LoadConfigFile();
  std::vector<DesignEventRecord> events_;
  std::map<std::string, std::string> values_;
  std::string abTestId_, abVariantId_;
  std::optional<double> readyDelay_ = kDefaultReadyDelay;
  double start_ = 0.0;
  bool ready_ = false;
  Event<> updated_;
  JsonLinesFile journal_{kJournalFile};
};

}  // namespace engine
