/*
 * Files robot templates by type, in separate maps for allies and enemies, and hands them out on
 * request. The manager is kept across scene loads, so a further instance destroys itself in Awake
 * and lookups stay with the first.
 */
#include "_Game/Level/PrefabManager.h"

#include "_Game/Robots/Robot.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace Gravelmarch {

GM_REGISTER(PrefabManager, "Gravelmarch.PrefabManager") { t.Field("_robots", &PrefabManager::_robots); }

void PrefabManager::Awake() {
  if (PrefabManager* existing = Registered::Get(); existing && existing != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  Registered::Set(this);
  engine::Engine::Get().scenes().DontDestroyOnLoad(*gameObject());
  for (const engine::Ref<engine::GameObject>& r : _robots)
    if (engine::GameObject* go = r.get()) Register(*go);
}

void PrefabManager::OnDestroy() { Registered::Forget(this); }

void PrefabManager::Register(engine::GameObject& robotTemplate) {
  const Robot* robot = robotTemplate.GetComponent<Robot>();
  if (!robot) return;
  // A later template with the same type and faction replaces the earlier one; other factions are
  // not filed.
  if (robot->Faction == Factions::Ally) _allies[robot->Type] = &robotTemplate;
  else if (robot->Faction == Factions::Enemy) _enemies[robot->Type] = &robotTemplate;
}

engine::GameObject* PrefabManager::GetRobot(Robots type, Factions faction) const {
  const std::map<Robots, engine::Ref<engine::GameObject>>* map =
      faction == Factions::Ally ? &_allies : faction == Factions::Enemy ? &_enemies : nullptr;
  // An entry whose template no longer resolves counts as missing. Callers must handle null, as the
  // roster does by refusing the upgrade.
  if (map)
    if (auto it = map->find(type); it != map->end() && it->second) return it->second.get();
  engine::Debug::LogError(engine::Format("Unable to find {0} robot for {1}!", ToString(type), ToString(faction)));
  return nullptr;
}

}  // namespace Gravelmarch
