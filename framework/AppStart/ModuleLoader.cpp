/*
 * Creates the enabled modules in list order, records each created object, and destroys the
 * recorded ones on unload, after which loading can run again.
 */
#include "framework/AppStart/ModuleLoader.h"

#include "engine/scene/Instantiate.h"

namespace CorvalleFramework {

void ModuleLoader::LoadAll() {
  if (_isLoaded) return;
  for (std::size_t i = 0; i < _modulesToLoad.size(); ++i)
    if (_modulesToLoad[i].ShouldBeEnabled()) LoadModule(i);
  _isLoaded = true;
}

void ModuleLoader::LoadModule(std::size_t index) {
  engine::GameObject* prefab = _modulesToLoad[index].Prefab();
  // Leaves no entry, so the map's keys can have gaps.
  if (!prefab) return;
  _loadedModules[index] = engine::Instantiate(*prefab);
}

void ModuleLoader::UnloadAll() {
  for (auto& [index, object] : _loadedModules) engine::Object::Destroy(object.get());
  _loadedModules.clear();
  _isLoaded = false;
}

}  // namespace CorvalleFramework
