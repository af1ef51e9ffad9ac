#pragma once
#include <vector>

#include "devtools/MobileDebugger/Agent.h"
#include "devtools/MobileDebugger/InputFieldAgent.h"

namespace CorvalleTools::MobileDebugger {

// A 2- or 3-vector edited component by component in linked input rows.
class VectorAgent : public Agent {
  GM_OBJECT(VectorAgent, Agent)
 public:
  std::vector<engine::Ref<InputFieldAgent>> Inputs;
  float X = 0.f, Y = 0.f, Z = 0.f;
  int _count = 2;

  void Load() override;
  void Compile();

 private:
  std::vector<engine::EventToken> tokens_;
};

}  // namespace CorvalleTools::MobileDebugger
