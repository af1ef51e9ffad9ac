/*
 * Registers the reset once per engine, however many changes ask for it.
 */
#include "engine/services/ResetAtTeardown.h"

#include "engine/runtime/Engine.h"

namespace engine {

void ResetAtTeardown::Arm() {
  if (armed_) return;
  armed_ = true;
  // The callback captures this, so the object must outlive the engine; clearing the flag lets the
  // next engine's changes register again.
  Engine::AtTeardown([this] {
    armed_ = false;
    reset_();
  });
}

}  // namespace engine
