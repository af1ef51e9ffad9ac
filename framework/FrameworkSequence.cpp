/*
 * Builds chains of handlers, links each to its successor and keeps a process-wide record of the
 * current chain. Create ends any recorded chain before recording the new one; Next and the insert
 * functions change the list and relink it; Start executes only the first handler. From there
 * control passes from handler to handler through Continue, and a handler reporting that nothing
 * follows leads to Stop, which raises the end event and clears the record.
 */
#include "framework/FrameworkSequence.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"

namespace CorvalleFramework {

namespace {
std::shared_ptr<FrameworkSequence>& Recorded() {
  static std::shared_ptr<FrameworkSequence> last;
  return last;
}
bool resetScheduled = false;

// The recorded chain belongs to one engine run.
void ResetAtTeardown() {
  // Registers one teardown callback per engine run. Without a current engine it registers nothing
  // and the flag stays false, so a later Create tries again.
  if (resetScheduled || !engine::Engine::Current()) return;
  resetScheduled = true;
  engine::Engine::AtTeardown([] {
    resetScheduled = false;
    auto last = std::move(Recorded());
    Recorded().reset();
  });
}
}  // namespace

std::shared_ptr<FrameworkSequence> FrameworkSequence::Create(std::string name) {
  auto sequence = std::make_shared<FrameworkSequence>(Key{}, std::move(name));
  if (!ALLOW_MULTIPLE_SEQUENCE && Recorded()) {
    // Held locally because Stop drops the recorded reference, which may be the last one keeping
    // the previous chain alive.
    const std::shared_ptr<FrameworkSequence> previous = Recorded();
    engine::Debug::LogWarning("[Framework] Interrupt previous sequence because another one has started, current = " +
                              sequence->name_ + ", previous = " + previous->name_);
    Stop(previous->end_);
  }
  Recorded() = sequence;
  ResetAtTeardown();
  return sequence;
}

// Key is private to the class, so outside code has to go through Create, while the constructor
// stays public for make_shared.
FrameworkSequence::FrameworkSequence(Key, std::string name)
    : name_(name.empty() ? std::string(kDefaultName) : std::move(name)) {}

const std::shared_ptr<FrameworkSequence>& FrameworkSequence::LastSequence() { return Recorded(); }

void FrameworkSequence::Stop(const std::shared_ptr<engine::Event<>>& end) {
  // The argument may refer into a chain that a listener releases; the copy keeps the event alive
  // while it is raised.
  const std::shared_ptr<engine::Event<>> keep = end;
  // Listeners run before the record is cleared.
  if (keep->HasListeners()) keep->Raise();
  // Moved out first: the last reference to a chain may go here, and its handlers with it.
  auto last = std::move(Recorded());
  Recorded().reset();
}

FrameworkSequence& FrameworkSequence::Next(std::shared_ptr<FrameworkHandler> handler) {
  return Insert(_handlers.size(), std::move(handler));
}

FrameworkSequence& FrameworkSequence::Insert(std::size_t index, std::shared_ptr<FrameworkHandler> handler) {
  if (!handler) return *this;
  index = std::min(index, _handlers.size());
  _handlers.insert(_handlers.begin() + static_cast<std::ptrdiff_t>(index), std::move(handler));
  // Inserting X at 1 into A, B changes two links, A to X and X to B, so the whole list is linked
  // again.
  Relink();
  return *this;
}

std::ptrdiff_t FrameworkSequence::IndexOf(const std::type_info& type) const {
  for (std::size_t i = 0; i < _handlers.size(); ++i) {
    // typeid needs the object itself here; applied to the shared_ptr it would name the pointer's
    // type.
    const FrameworkHandler& handler = *_handlers[i];
    if (std::type_index(typeid(handler)) == std::type_index(type)) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

FrameworkSequence& FrameworkSequence::InsertAfter(const std::type_info& type, std::shared_ptr<FrameworkHandler> handler) {
  const std::ptrdiff_t i = IndexOf(type);
  if (i < 0) {
    engine::Debug::LogError("[Framework] Cant insert handler because specified type is not found");
    return *this;
  }
  return Insert(static_cast<std::size_t>(i) + 1, std::move(handler));
}

FrameworkSequence& FrameworkSequence::InsertBefore(const std::type_info& type, std::shared_ptr<FrameworkHandler> handler) {
  const std::ptrdiff_t i = IndexOf(type);
  if (i < 0) {
    engine::Debug::LogError("[Framework] Cant insert handler because specified type is not found");
    return *this;
  }
  return Insert(static_cast<std::size_t>(i), std::move(handler));
}

void FrameworkSequence::Relink() {
  for (std::size_t i = 0; i < _handlers.size(); ++i) {
    // The last handler keeps whatever next it had.
    if (i + 1 < _handlers.size()) _handlers[i]->SetNext(_handlers[i + 1]);
    // Continue runs the next handler before calling Ended, so when A, B and C all finish at once,
    // C reports false and stops the chain before B and A report true.
    _handlers[i]->Ended = [end = end_](bool hasNext) {
      if (!hasNext) Stop(end);
    };
  }
}

void FrameworkSequence::Start() {
  if (_handlers.empty()) return;
  // Handlers that all finish at once stop the chain, which may drop its last reference.
  const std::shared_ptr<FrameworkSequence> self = weak_from_this().lock();
  // Its own reference keeps the handler alive through Execute even if the list changes meanwhile.
  const std::shared_ptr<FrameworkHandler> first = _handlers.front();
  first->Execute();
}

}  // namespace CorvalleFramework
