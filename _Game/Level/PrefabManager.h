#pragma once
#include <map>
#include <vector>

#include "core/TeardownInstance.h"
#include "_Game/Robots/Factions.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "framework/Robots.h"

namespace Gravelmarch {

// The persistent registry of robot templates by type and faction.
class PrefabManager : public engine::Behaviour {
  GM_OBJECT(PrefabManager, engine::Behaviour)
 public:
  static PrefabManager* Instance() { return Registered::Get(); }
  static bool Exists() { return Registered::Exists(); }

  // Robot templates: objects whose root carries a Robot with its faction and type.
  std::vector<engine::Ref<engine::GameObject>> _robots;

  // The template, or none with the error "Unable to find {0} robot for {1}!".
  engine::GameObject* GetRobot(Robots type, Factions faction) const;
  // Files one more template (for templates made at run time).
  void Register(engine::GameObject& robotTemplate);

  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<Robots, engine::Ref<engine::GameObject>> _allies;
  std::map<Robots, engine::Ref<engine::GameObject>> _enemies;

  using Registered = CorvalleTools::Core::TeardownInstance<PrefabManager>;
};

}  // namespace Gravelmarch
