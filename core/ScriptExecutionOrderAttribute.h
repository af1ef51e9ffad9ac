#pragma once
#include <optional>

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"

namespace CorvalleTools::Core {

// The order in which a class's components run their creation and per-frame steps: lower
// first, unmarked classes at 0. Marking a registration records the attribute and sets the
// order the engine sorts by:  ScriptExecutionOrderAttribute(-1000).ApplyTo(t);
class ScriptExecutionOrderAttribute {
 public:
  static constexpr const char* kName = "ScriptExecutionOrder";

  explicit constexpr ScriptExecutionOrderAttribute(int executionOrder) : executionOrder_(executionOrder) {}
  constexpr int ExecutionOrder() const { return executionOrder_; }

  engine::Json ToJson() const { return {{"ExecutionOrder", executionOrder_}}; }
  template <class T>
  void ApplyTo(engine::TypeBuilder<T>& t) const {
    t.Attr(kName, ToJson()).ExecutionOrder(executionOrder_);
  }
  // The mark of the class or of its nearest marked base.
  static std::optional<ScriptExecutionOrderAttribute> Of(const engine::TypeInfo& type);

 private:
  int executionOrder_;
};

}  // namespace CorvalleTools::Core
