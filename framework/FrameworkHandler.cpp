#include "framework/FrameworkHandler.h"

#include <utility>

namespace CorvalleFramework {

void FrameworkHandler::Continue() {
  // The chain may let go of this handler while its successors run.
  const std::shared_ptr<FrameworkHandler> self = weak_from_this().lock();
  const std::shared_ptr<FrameworkHandler> next = nextHandler;
  if (next) next->Execute();
  if (Ended) {
    const auto ended = Ended;
    ended(nextHandler != nullptr);
  }
}

void FrameworkHandler::Interrupt() {
  const std::shared_ptr<FrameworkHandler> self = weak_from_this().lock();
  if (Ended) {
    const auto ended = Ended;
    ended(false);
  }
}

std::function<void()> FrameworkHandler::ContinueLater() {
  struct Pending {
    std::shared_ptr<FrameworkHandler> keep;  // none when the handler is not shared-owned
    FrameworkHandler* target;
    bool fired = false;
  };
  auto pending = std::make_shared<Pending>(Pending{weak_from_this().lock(), this});
  // One-shot, and it lets go of the handler once fired, so a handler storing its own
  // callback does not keep itself alive.
  return [pending] {
    if (std::exchange(pending->fired, true)) return;
    const std::shared_ptr<FrameworkHandler> keep = std::move(pending->keep);
    pending->target->Continue();
  };
}

}  // namespace CorvalleFramework
