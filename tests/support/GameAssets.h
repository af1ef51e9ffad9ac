#pragma once
// Tests on the game's own data: an engine over the shipped assets, and templates from them
// spawned active into the scene as the game spawns them.
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"

namespace gmtest {

// An engine reading the game's data under assets/.
inline engine::EngineConfig AssetsConfig() {
  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  return config;
}

// A copy of the template at `path`, switched on; null when there is no such template.
inline engine::GameObject* SpawnTemplate(engine::Engine& eng, std::string_view path) {
  auto* tmpl = eng.assets().Load<engine::GameObject>(path);
  if (!tmpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(*tmpl);
  go->SetActive(true);
  return go;
}

}  // namespace gmtest
