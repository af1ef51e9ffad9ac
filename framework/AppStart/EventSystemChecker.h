#pragma once

namespace CorvalleFramework {

// Makes sure the scene has a UI event system with an input module.
class EventSystemChecker {
 public:
  static void Check();
};

}  // namespace CorvalleFramework
