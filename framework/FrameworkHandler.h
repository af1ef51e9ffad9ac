#pragma once
#include <functional>
#include <memory>

namespace CorvalleFramework {

// One step of a handler chain. Handlers are held by shared_ptr: a handler still waiting
// for an outside event (a curtain, a menu, a load) outlives a chain that was stopped, and
// continues into its next handler later.
class FrameworkHandler : public std::enable_shared_from_this<FrameworkHandler> {
 public:
  virtual ~FrameworkHandler() = default;

  // The step itself; each handler logs its own name first.
  virtual void Execute() = 0;

  void SetNext(std::shared_ptr<FrameworkHandler> next) { nextHandler = std::move(next); }
  const std::shared_ptr<FrameworkHandler>& next() const { return nextHandler; }

  // The step is done: runs the next handler now (synchronously), then tells Ended
  // whether there was one.
  void Continue();
  // The chain stops here: Ended(false), and the next handler is not run.
  void Interrupt();
  // A one-shot Continue for completion callbacks; it keeps this handler alive until it fires
  // (a handler not owned by a shared_ptr must outlive the callback itself).
  std::function<void()> ContinueLater();

  // Set by the owning chain.
  std::function<void(bool hasNext)> Ended;

 protected:
  std::shared_ptr<FrameworkHandler> nextHandler;
};

}  // namespace CorvalleFramework
