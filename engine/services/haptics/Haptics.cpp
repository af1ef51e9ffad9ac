#include "engine/services/haptics/Haptics.h"

#include "engine/services/ResetAtTeardown.h"
#include "engine/services/haptics/RecordingHaptics.h"

namespace engine {

namespace {
std::unique_ptr<Haptics>& Slot() {
  static std::unique_ptr<Haptics> backend;
  return backend;
}
ResetAtTeardown resetter([] { Slot().reset(); });
}  // namespace

Haptics& Haptics::Current() {
  if (!Slot()) Slot() = std::make_unique<RecordingHaptics>();
  resetter.Arm();
  return *Slot();
}

void Haptics::Install(std::unique_ptr<Haptics> backend) {
  Slot() = std::move(backend);
  resetter.Arm();
}

}  // namespace engine
