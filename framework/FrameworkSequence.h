#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// A named, ordered chain of handlers: each handler, when it continues, runs the next one.
// Only one chain is recorded as the current one; building another ends it.
class FrameworkSequence : public std::enable_shared_from_this<FrameworkSequence> {
  struct Key {};

 public:
  // A new chain always ends the recorded one.
  static constexpr bool ALLOW_MULTIPLE_SEQUENCE = false;
  static constexpr const char* kDefaultName = "Default";

  // Builds a chain and records it as LastSequence, ending the previous one (with a warning).
  static std::shared_ptr<FrameworkSequence> Create(std::string name = {});
  FrameworkSequence(Key, std::string name);

  // The chain recorded as current, or none.
  static const std::shared_ptr<FrameworkSequence>& LastSequence();

  const std::string& Name() const { return name_; }
  // Raised when the chain stops: its last handler continued or a handler interrupted it.
  engine::Event<>& End() { return *end_; }

  FrameworkSequence& Next(std::shared_ptr<FrameworkHandler> handler);
  // An index past the end appends.
  FrameworkSequence& Insert(std::size_t index, std::shared_ptr<FrameworkHandler> handler);
  // Next to the first handler whose exact class is `type`; logs an error and changes
  // nothing when there is none.
  FrameworkSequence& InsertAfter(const std::type_info& type, std::shared_ptr<FrameworkHandler> handler);
  FrameworkSequence& InsertBefore(const std::type_info& type, std::shared_ptr<FrameworkHandler> handler);
  template <class H>
  FrameworkSequence& InsertAfter(std::shared_ptr<FrameworkHandler> handler) {
    return InsertAfter(typeid(H), std::move(handler));
  }
  template <class H>
  FrameworkSequence& InsertBefore(std::shared_ptr<FrameworkHandler> handler) {
    return InsertBefore(typeid(H), std::move(handler));
  }

  // Executes the first handler; an empty chain does nothing.
  void Start();

  const std::vector<std::shared_ptr<FrameworkHandler>>& handlers() const { return _handlers; }

 private:
  // Raises End and clears LastSequence, also when this chain is no longer the recorded one.
  static void Stop(const std::shared_ptr<engine::Event<>>& end);
  void Relink();
  std::ptrdiff_t IndexOf(const std::type_info& type) const;

  std::vector<std::shared_ptr<FrameworkHandler>> _handlers;
  std::string name_;
  // Shared with the handlers' end callbacks, so a handler that finishes after the chain
  // is gone still raises End, without the chain and its handlers owning each other.
  std::shared_ptr<engine::Event<>> end_ = std::make_shared<engine::Event<>>();
};

}  // namespace CorvalleFramework
