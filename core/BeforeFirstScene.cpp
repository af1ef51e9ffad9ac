#include "core/BeforeFirstScene.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"

namespace CorvalleTools::Core {

namespace {
struct Entry {
  std::string name;
  BeforeFirstScene::Hook hook;
};
// Function-local so hooks added from other translation units' static initialisers find it built.
std::vector<Entry>& Hooks() {
  static std::vector<Entry> hooks;
  return hooks;
}
// The engine the hooks ran for; cleared when any engine is torn down.
const engine::Engine* ranFor = nullptr;
}  // namespace

bool BeforeFirstScene::Add(std::string name, Hook hook) {
  if (hook) Hooks().push_back({std::move(name), std::move(hook)});
  return true;
}

void BeforeFirstScene::Run() {
  if (HasRun()) return;
  ranFor = engine::Engine::Current();
  engine::Engine::AtTeardown([] { ranFor = nullptr; });
  const std::vector<Entry> hooks = Hooks();  // a hook may add another; it runs next time
  for (const Entry& e : hooks) {
    try {
      e.hook();
    } catch (const std::exception& ex) {
      engine::Debug::LogException(ex, e.name);
    }
  }
}

bool BeforeFirstScene::HasRun() { return ranFor && ranFor == engine::Engine::Current(); }

std::vector<std::string> BeforeFirstScene::Names() {
  std::vector<std::string> out;
  for (const Entry& e : Hooks()) out.push_back(e.name);
  return out;
}

}  // namespace CorvalleTools::Core
