#include "_Game/Player/MoveReference.h"

#include "engine/runtime/Engine.h"

namespace Gravelmarch {

GM_REGISTER(MoveReference, "Gravelmarch.MoveReference") {}

void MoveReference::Awake() {
  instance_ = this;
  if (resetScheduled_) return;
  resetScheduled_ = true;
  engine::Engine::AtTeardown([] {
    instance_.Reset();
    resetScheduled_ = false;
  });
}

}  // namespace Gravelmarch
