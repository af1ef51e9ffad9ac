#pragma once

namespace CorvalleTools::TouchInput {

// A class marker carrying an execution order.
struct ScriptOrder {
  int order = 0;
  explicit constexpr ScriptOrder(int o) : order(o) {}
};

}  // namespace CorvalleTools::TouchInput
