/*
 * Reports level progress, ally deaths and frame rates to the analytics and publisher SDKs. All
 * state sits in one static State: S() reaches it directly, W() also arms its reset at teardown.
 * Start calls set the timer and the level number that later success or failure calls report.
 * Frame-rate reporting runs from StartRegisterFps to StopRegisterFps: a subscription collects
 * samples while a coroutine sends summaries of them.
 */
#include "framework/AnalyticsService.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/CoroutineService.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/runtime/Time.h"
#include "engine/services/ResetAtTeardown.h"
#include "engine/services/publisher/PublisherSdk.h"
#include "framework/AnalyticsSettings.h"
#include "framework/FPS.h"
#include "framework/SaveMaster.h"

namespace CorvalleFramework {

GM_REGISTER(AnalyticsSettings, "CorvalleFramework.AnalyticsSettings") {
  t.Field("_logEventsSentInEditor", &AnalyticsSettings::_logEventsSentInEditor);
  t.Field("_sendFpsEvents", &AnalyticsSettings::_sendFpsEvents);
}

namespace {
struct State {
  engine::Ref<AnalyticsSettings> settings;
  bool started = false;
  std::optional<int> level;  // number of the current level object; looked up again on use
  float startTime = 0.f, stopTime = 0.f;
  std::vector<int> registeredFps;
  // Starting points for a running minimum and maximum; the minimum therefore never reads above
  // 300.
  int minFps = 300, maxFps = 0, averageFps = 0;
  bool registeringFps = false;
  engine::EventToken fpsToken = 0;
  engine::RoutineHandle sending;
};
State& S() {
  static State s;
  return s;
}
engine::ResetAtTeardown resetter([] { S() = State{}; });
// Access for writing. A function that has called this once may go on through S(), as the reset is
// already armed.
State& W() {
  resetter.Arm();
  return S();
}

// Pads with zeros: 7 becomes "0007". Longer numbers keep all their digits.
std::string FourDigits(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d", v);
  return b;
}
}  // namespace

// The reference type holds a non-const asset, hence the cast; the settings are only read here.
void AnalyticsService::SetSettings(const AnalyticsSettings* settings) {
  W().settings = const_cast<AnalyticsSettings*>(settings);
}

bool AnalyticsService::IsAnalyticsStarted() { return S().started; }
bool AnalyticsService::IsRegisteringFps() { return S().registeringFps; }
const std::vector<int>& AnalyticsService::RegisteredFps() { return S().registeredFps; }
void AnalyticsService::StartAnalytics() { W().started = true; }

// Without a player save the level counts as 1.
int AnalyticsService::AnalyticsLevel() {
  PlayerSave* p = SaveMaster::PlayerSave();
  return p ? p->AnalyticsLevel() : 1;
}

// A stopTime of 0 marks a running timer.
void AnalyticsService::StartTimer() {
  W().stopTime = 0.f;
  S().startTime = engine::Time::time();
}
void AnalyticsService::StopTimer() { W().stopTime = engine::Time::time(); }

// Freezes a running timer: started at 12 and first read at 20, it gives 8, and stays at 8 until
// the timer is started or stopped again.
float AnalyticsService::LevelDuration() {
  if (S().stopTime == 0.f) W().stopTime = engine::Time::time();
  return S().stopTime - S().startTime;
}

void AnalyticsService::QuestStarted(int index) {
  StartTimer();
  S().level = index;
  engine::PublisherSdk::Current().GetLevel(index).ProgressionStart();
}

void AnalyticsService::QuestCompleted(int index) {
  StopTimer();
  // An index of 0 or less keeps the level stored at the start. If none was stored, the timer stops
  // but nothing is sent.
  if (index > 0) S().level = index;
  if (S().level) engine::PublisherSdk::Current().GetLevel(*S().level).ProgressionComplete();
}

void AnalyticsService::OnLevelStart() {
  StartTimer();
  S().level = AnalyticsLevel();
  engine::PublisherSdk::Current().GetLevel(*S().level).ProgressionStart();
}

// Reports the level stored at the start rather than asking the save again, so a save that has
// already moved on does not change which level completes.
void AnalyticsService::OnLevelSuccess() {
  StopTimer();
  if (S().level) engine::PublisherSdk::Current().GetLevel(*S().level).ProgressionComplete();
}

void AnalyticsService::OnLevelFail() {
  StopTimer();
  if (S().level) engine::PublisherSdk::Current().GetLevel(*S().level).ProgressionFailed();
}

void AnalyticsService::SendDesignEvent(const std::string& name, const engine::AnalyticsFields& fields) {
  engine::AnalyticsSdk::Current().NewDesignEvent(name, fields);
  DebugEventDict(name, fields);
}

void AnalyticsService::OnAllyRobotDied(int questIndex, Gravelmarch::Robots robot) {
  // Sent as whole hundredths of a second: 12.5 s becomes "1250".
  const double hundredths = static_cast<double>(LevelDuration()) * 100.0;
  SendDesignEvent("Ally_Died", {{"quest_index", std::to_string(questIndex)},
                                {"time", engine::ToFixed(hundredths, 0)},
                                {"robot", Gravelmarch::ToString(robot)}});
}

void AnalyticsService::DictionnaryEventExample(bool success) {
  const std::string level = FourDigits(AnalyticsLevel());
  // Reads the clock directly, because LevelDuration would stop the timer.
  const float since = engine::Time::time() - S().startTime;
  SendDesignEvent("custom_reload_tap", {{"round_index", level},
                                        {"level_id", level},
                                        {"reload_time", engine::ToFixed(since, 2)},
                                        {"reload_result", engine::ToText(success)}});
}

void AnalyticsService::DebugEventDict(const std::string& tag, const engine::AnalyticsFields& fields) {
  std::string text = "DICT EVENT : " + tag + "\n";
  for (auto& [k, v] : fields) text += engine::Format("({0}, {1})", k, v) + "\n";
  engine::Debug::Log(text);
}

void AnalyticsService::StartRegisterFps() {
  const AnalyticsSettings* settings = S().settings.get();
  // Without a settings asset the reports are on.
  if (settings && !settings->SendFpsEvents()) return;
  // A restart ends the old run first, so there is never a second subscription or a second sending
  // routine.
  if (S().registeringFps) StopRegisterFps();
  State& s = W();
  s.minFps = 300;
  s.maxFps = 0;
  s.registeredFps.clear();
  s.registeredFps.reserve(MAX_REGISTERED_VALUES);
  s.registeringFps = true;
  FPS::GetFPS();
  s.fpsToken = FPS::Updated().Subscribe(&AnalyticsService::OnFpsUpdated);
  s.sending = CoroutineService::Start(Sending());
}

// Samples, minimum and maximum stay readable until the next start clears them.
void AnalyticsService::StopRegisterFps() {
  State& s = W();
  if (!s.registeringFps) return;
  s.registeringFps = false;
  FPS::Updated().Unsubscribe(s.fpsToken);
  CoroutineService::Stop(s.sending);
  s.sending = {};
}

void AnalyticsService::OnFpsUpdated(int fps) {
  State& s = S();
  // Once 500 samples are held, later ones are ignored, for the minimum and maximum too.
  if (static_cast<int>(s.registeredFps.size()) >= MAX_REGISTERED_VALUES) return;
  s.registeredFps.push_back(fps);
  s.minFps = std::min(s.minFps, fps);
  s.maxFps = std::max(s.maxFps, fps);
}

// Waits before sending, so the first report comes one period after the start. The loop has no exit
// of its own: StopRegisterFps ends it through the stored handle.
engine::Routine AnalyticsService::Sending() {
  while (true) {
    co_await engine::WaitForSeconds(SEND_EVENT_PERIOD);
    SendFpsEvent();
  }
}

// Samples are not cleared between reports, so each one covers the run since StartRegisterFps. The
// average drops its fraction: 59, 60 and 60 give 59. With no samples it is 0, which also avoids
// dividing by zero.
void AnalyticsService::SendFpsEvent() {
  State& s = W();
  long long sum = 0;
  for (int v : s.registeredFps) sum += v;
  s.averageFps = s.registeredFps.empty() ? 0 : static_cast<int>(sum / static_cast<long long>(s.registeredFps.size()));
  SendDesignEvent("fps_performance", {{"average", std::to_string(s.averageFps)},
                                      {"min", std::to_string(s.minFps)},
                                      {"max", std::to_string(s.maxFps)}});
}

}  // namespace CorvalleFramework
