/*
 * Owns the single analytics backend and connects it to the engine's frame loop. Current() creates
 * a recording backend when the slot is empty, and Install() puts another in its place. A module
 * added to the running engine passes the real time to whichever backend is in the slot, and
 * teardown empties the slot.
 */
#include "engine/services/analytics/AnalyticsSdk.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/services/ResetAtTeardown.h"
#include "engine/services/analytics/RecordingAnalytics.h"

namespace engine {

namespace {
std::unique_ptr<AnalyticsSdk>& Slot() {
  static std::unique_ptr<AnalyticsSdk> backend;
  return backend;
}
// Destroying the backend at teardown ends the life of references obtained from Current(); the next
// Current() builds a new one.
ResetAtTeardown resetter([] { Slot().reset(); });

// Gives the backend its frame tick, whichever backend is installed.
class AnalyticsClock : public EngineModule {
 public:
  void PreUpdate(double) override {
    // The slot is looked up every frame, so a replaced backend needs no new module.
    if (Slot()) Slot()->Tick(Time::realtimeSinceStartup());
  }
};

void EnsureClock() {
  // Adds at most one clock per engine, as a second would tick the backend twice a frame. Without
  // an engine it does nothing.
  if (Engine* e = Engine::Current(); e && !e->GetModule<AnalyticsClock>())
    e->AddModule(std::make_unique<AnalyticsClock>());
}
}  // namespace

AnalyticsSdk& AnalyticsSdk::Current() {
  if (!Slot()) {
    Slot() = std::make_unique<RecordingAnalytics>(Engine::Current() ? Time::realtimeSinceStartup() : 0.0);
    EnsureClock();
  }
  resetter.Arm();
  return *Slot();
}

void AnalyticsSdk::Install(std::unique_ptr<AnalyticsSdk> backend) {
  // The previous backend is destroyed here, so references to it must not be kept across an
  // install.
  Slot() = std::move(backend);
  EnsureClock();
  resetter.Arm();
}

}  // namespace engine
