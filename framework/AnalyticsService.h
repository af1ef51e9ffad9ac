#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/services/analytics/AnalyticsSdk.h"
#include "framework/Robots.h"

namespace engine {
class PublisherLevel;
}

namespace CorvalleFramework {

class AnalyticsSettings;

// The facade in front of the analytics SDK and the publisher's SDK: quests as level
// progressions, ally deaths, frame-rate reports and level failure.
class AnalyticsService {
 public:
  static constexpr float SEND_EVENT_PERIOD = 10.f;
  static constexpr int MAX_REGISTERED_VALUES = 500;
  static constexpr const char* PROGRESSION_TAG = "customProgression";
  static constexpr const char* QUEST_TAG = "questProgression";

  // The settings asset of the framework settings; without one the defaults apply.
  static void SetSettings(const AnalyticsSettings* settings);

  static bool IsAnalyticsStarted();
  static bool IsRegisteringFps();
  static void StartAnalytics();
  static void OnLevelStart();
  static void QuestStarted(int index);
  static void QuestCompleted(int index);
  static void OnLevelSuccess();
  static void OnLevelFail();
  static void OnAllyRobotDied(int questIndex, Gravelmarch::Robots robot);
  static void StartRegisterFps();
  static void StopRegisterFps();
  static void SendFpsEvent();
  static void DictionnaryEventExample(bool success);
  // Logs "DICT EVENT : <tag>" and one "(key, value)" line per field.
  static void DebugEventDict(const std::string& tag, const engine::AnalyticsFields& fields);

  // Scaled seconds of the current quest; the first read stops its timer.
  static float LevelDuration();
  static int AnalyticsLevel();
  static const std::vector<int>& RegisteredFps();

 private:
  static void StartTimer();
  static void StopTimer();
  static void OnFpsUpdated(int fps);
  static engine::Routine Sending();
  static void SendDesignEvent(const std::string& name, const engine::AnalyticsFields& fields);
};

// Stand-ins for the publisher's consent and cross-promotion calls: they do nothing.
class CrossPromo {
 public:
  static void CheckGdprCountry() {}
  static bool GetGdprValue() { return false; }
  static void ShowGdpr() {}
  template <class RectTransformT>
  static void ShowSquare(RectTransformT*) {}
  static void HideSquare() {}
  template <class F>
  static void ShowInterstitial(F&& onInterstitialClosed) {
    if (onInterstitialClosed) onInterstitialClosed();
  }
};

}  // namespace CorvalleFramework
