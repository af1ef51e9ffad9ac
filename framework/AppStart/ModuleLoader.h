#pragma once
#include <map>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "framework/AppStart/Module.h"

namespace CorvalleFramework {

// Instantiates the start-up modules of this build and destroys them again.
class ModuleLoader {
 public:
  explicit ModuleLoader(std::vector<Module> modulesToLoad) : _modulesToLoad(std::move(modulesToLoad)) {}

  // Once until unloaded: each enabled module's template, at the scene root, in order.
  void LoadAll();
  void UnloadAll();

  bool IsLoaded() const { return _isLoaded; }
  // The object instantiated for each loaded module, by its position in the list.
  const std::map<std::size_t, engine::Ref<engine::GameObject>>& LoadedModules() const { return _loadedModules; }

 private:
  void LoadModule(std::size_t index);

  std::vector<Module> _modulesToLoad;
  std::map<std::size_t, engine::Ref<engine::GameObject>> _loadedModules;
  bool _isLoaded = false;
};

}  // namespace CorvalleFramework
