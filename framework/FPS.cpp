/*
 * Counts frames in a coroutine and publishes the rounded rate through process-wide state that the
 * static accessors read. GetFPS creates the counter object when none is recorded; Awake records
 * the instance and OnDestroy clears it. Counting begins in Start, stops when focus is lost and
 * starts afresh when it returns, so time in the background is not averaged in.
 */
#include "framework/FPS.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ResetAtTeardown.h"

namespace CorvalleFramework {

GM_REGISTER(FPS, "CorvalleFramework.FPS") {}

namespace {
struct State {
  engine::Ref<FPS> instance;
  int framesPerSecond = 0;
  float period = 1.f;
  engine::Event<int> updated;
};
State& S() {
  static State s;
  return s;
}
engine::ResetAtTeardown resetter([] {
  S().instance.Reset();
  S().framesPerSecond = 0;
  S().period = 1.f;
  S().updated.Clear();
});
}  // namespace

const std::array<std::string, FPS::kMapSize>& FPS::FpsStringMap() {
  static const std::array<std::string, kMapSize> map = [] {
    std::array<std::string, kMapSize> m;
    for (int i = 0; i < kMapSize - 1; ++i) m[i] = std::to_string(i);
    m[kMapSize - 1] = "299+";
    return m;
  }();
  return map;
}

engine::Event<int>& FPS::Updated() {
  resetter.Arm();
  return S().updated;
}
float FPS::Period() { return S().period; }
void FPS::SetPeriod(float seconds) {
  S().period = seconds;
  resetter.Arm();
}
FPS* FPS::ExistingInstance() { return S().instance.get(); }

int FPS::GetFPS() {
  if (!S().instance) Create();
  return S().framesPerSecond;
}

// The clamp keeps the index inside the table: a rate of 350 uses entry 299, "299+".
const std::string& FPS::GetFPSToTstring() { return FpsStringMap()[std::clamp(GetFPS(), 0, kMapSize - 1)]; }

void FPS::Create() {
  auto* go = engine::GameObject::Create(FPS_NAME);
  go->AddComponent<FPS>();
  engine::Engine::Get().scenes().DontDestroyOnLoad(*go);
  // A provisional rate for GetFPS to return until the first period has been measured.
  S().framesPerSecond = 60;
}

void FPS::Awake() {
  S().instance = this;
  resetter.Arm();
}

void FPS::OnDestroy() {
  // Only the recorded instance clears the record, so destroying another counter leaves it in
  // place.
  if (S().instance.get() == this) S().instance.Reset();
}

void FPS::Start() { counter_ = StartRoutine(Counting()); }

void FPS::Restart() {
  StopRoutine(counter_);
  counter_ = StartRoutine(Counting());
}

void FPS::OnApplicationFocus(bool focused) {
  if (focused) Restart();
  else StopRoutine(counter_);
}

engine::Routine FPS::Counting() {
  int frames = 0;
  engine::Ticks elapsed = 0;  // integer ticks: whole periods add up exactly
  S().framesPerSecond = 60;
  while (true) {
    co_await engine::NextFrame{};
    ++frames;
    elapsed += engine::Engine::Get().clock().unscaledDeltaTime;
    // Converted on each frame, so a SetPeriod call affects the period already running.
    const engine::Ticks period = engine::SecondsToTicks(S().period);
    // A period of zero or less publishes nothing, which also keeps the division below from a zero
    // divisor.
    if (period > 0 && elapsed >= period) {
      // Carries the excess over: 1.02 s elapsed with a 1 s period leaves 0.02 s for the next one.
      elapsed -= period;
      // 30 frames in a 0.5 s period give 60.
      S().framesPerSecond = engine::Mathf::RoundToInt(static_cast<float>(frames / S().period));
      frames = 0;
      S().updated.Raise(S().framesPerSecond);
    }
  }
}

}  // namespace CorvalleFramework
