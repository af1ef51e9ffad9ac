/*
 * Stands in for an analytics service by recording events in memory and in a journal, and by
 * serving remote values read from a local file. The constructor loads that file, then Tick() waits
 * for the ready delay and calls PublishNow(), which opens the values to readers and raises the
 * event. Until then lookups return the caller's default, even for keys already loaded.
 */
#include "engine/services/analytics/RecordingAnalytics.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/reflect/JsonParse.h"
#include "engine/services/Application.h"

namespace engine {

RecordingAnalytics::RecordingAnalytics(double now) : start_(now) { LoadConfigFile(); }

void RecordingAnalytics::LoadConfigFile() {
  auto path = std::filesystem::path(Application::persistentDataPath()) / kConfigFile;
  std::error_code ec;
  // No file is like a device that cannot reach the service: the values never arrive.
  if (!std::filesystem::exists(path, ec)) {
    // Clears the default delay, so Tick() never publishes; PublishNow() can still be called
    // directly.
    readyDelay_.reset();
    return;
  }
  try {
    Json j = ReadJsonFile(path.string());
    // A file without this key keeps the default delay, while a negative or non-numeric value
    // clears it.
    if (auto it = j.find("readyAfterSeconds"); it != j.end()) {
      if (it->is_number() && it->get<double>() >= 0) readyDelay_ = it->get<double>();
      else readyDelay_.reset();
    }
    if (auto it = j.find("abTestingId"); it != j.end() && it->is_string()) abTestId_ = it->get<std::string>();
    if (auto it = j.find("abTestingVariantId"); it != j.end() && it->is_string())
      abVariantId_ = it->get<std::string>();
    if (auto it = j.find("configs"); it != j.end() && it->is_object())
      for (auto& [key, value] : it->items()) values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("Remote configuration file ") + path.string() + " ignored: " + e.what());
  }
}

void RecordingAnalytics::NewDesignEvent(const std::string& eventName) {
  events_.push_back({eventName, {}, false});
  journal_.Append({{"call", "NewDesignEvent"}, {"event", eventName}});
}

void RecordingAnalytics::NewDesignEvent(const std::string& eventName, const AnalyticsFields& fields) {
  // The flag tells an event sent with an empty field list from one sent with none.
  events_.push_back({eventName, fields, true});
  Json f = Json::object();
  // A repeated field name keeps its last value in the journal, whereas the record in memory holds
  // every pair in order.
  for (auto& [k, v] : fields) f[k] = v;
  journal_.Append({{"call", "NewDesignEvent"}, {"event", eventName}, {"fields", f}});
}

std::string RecordingAnalytics::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) {
  if (!ready_) return defaultValue;
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void RecordingAnalytics::Tick(double realtime) {
  // With a start of 10.0 and a delay of 0.5, a tick at 10.25 returns and one at 10.5 publishes.
  // Once ready, later ticks do nothing.
  if (ready_ || !readyDelay_ || realtime - start_ < *readyDelay_) return;
  PublishNow();
}

void RecordingAnalytics::PublishNow() {
  // The journal gets this line only on the first publish, and it holds the number of values, not
  // the values themselves.
  if (!ready_) journal_.Append({{"call", "RemoteConfigsReady"}, {"values", values_.size()}});
  // Set before the event is raised, so that handlers reading values get the remote ones and not
  // their defaults.
  ready_ = true;
  updated_.Raise();
}

}  // namespace engine
