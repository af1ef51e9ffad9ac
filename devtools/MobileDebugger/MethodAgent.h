#pragma once
#include <optional>
#include <string>
#include <vector>

#include "devtools/MobileDebugger/Agent.h"
#include "devtools/MobileDebugger/MobileDebugger.h"
#include "engine/ui/Button.h"

namespace CorvalleTools::MobileDebugger {

// A marked method with one sub-row per argument and an execute button.
class MethodAgent : public Agent {
  GM_OBJECT(MethodAgent, Agent)
 public:
  engine::Ref<engine::Button> ExecuteButton;
  // One per parameter; none where the parameter has no default the console can make.
  std::vector<std::optional<engine::Json>> _parametorObjects;
  std::string _description;
  const engine::MethodInfo* method = nullptr;
  std::vector<engine::Ref<Agent>> arguments;

  using Agent::Load;  // the plain reload stays callable beside the loads with settings
  void Load(const engine::MethodInfo& method, engine::Component& component,
            const MobileDebugger::Command& attribute);
  void Settings(const DebuggerSettings& settings) override;
  // Calls the method with the arguments; false when it did not run to its end.
  bool Execute();
  void Tick() override;

 private:
  Agent* MakeArgumentRow(std::size_t i);
};

}  // namespace CorvalleTools::MobileDebugger
