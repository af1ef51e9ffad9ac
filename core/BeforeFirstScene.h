#pragma once
#include <functional>
#include <string>
#include <vector>

namespace CorvalleTools::Core {

// Hooks that must run before the first scene loads (auto-initialised singletons, settings
// assets, the app starter). Code adds its hook from a static initialiser; the app calls
// Run once, before it loads its first scene.
class BeforeFirstScene {
 public:
  using Hook = std::function<void()>;

  // Returns true so a hook can be added by initialising a static.
  static bool Add(std::string name, Hook hook);
  // Runs every hook, in the order added, once per engine run: later calls do nothing
  // until the current engine is torn down. A hook that throws is logged; the others still run.
  static void Run();
  static bool HasRun();
  static std::vector<std::string> Names();
};

}  // namespace CorvalleTools::Core
