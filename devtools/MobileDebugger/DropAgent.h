#pragma once
#include <vector>

#include "devtools/MobileDebugger/Agent.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/ui/Dropdown.h"

namespace CorvalleTools::MobileDebugger {

// An enumeration chosen from a list of its value names.
class DropAgent : public Agent {
  GM_OBJECT(DropAgent, Agent)
 public:
  engine::Ref<engine::Dropdown> Dropdown;
  engine::Ref<engine::RectTransform> Content;
  const engine::EnumInfo* Type = nullptr;
  std::vector<long long> Values;

  void Load() override;
  void DropEdit();

 private:
  engine::EventToken changed_ = 0;
};

}  // namespace CorvalleTools::MobileDebugger
