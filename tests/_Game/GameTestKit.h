/*
 * Supplies the steps most gameplay tests share. A RobotSpec becomes an inactive template,
 * Level::Register files it, and filling a squad then needs nothing but robot types. StepUntil
 * moves game time forward while Timeline notes when things happen. An Engine must be alive before
 * any of the builders is used, since they create their objects in the running engine.
 */
#pragma once
// Builders of small robot worlds for the gameplay tests: templates made in code, a level
// controller with a player squad, and a recorder of timed events.
#include <string>
#include <utility>
#include <vector>

#ifdef GRAVELMARCH_ASSETS_DIR
#include "../support/GameAssets.h"  // AssetsConfig(), SpawnTemplate()
#endif
#include "_Game/Combat/ActionBazooka.h"
#include "_Game/Combat/ActionLaser.h"
#include "_Game/Combat/ActionMelee.h"
#include "_Game/Combat/ActionRifle.h"
#include "_Game/Combat/ActionRocket.h"
#include "_Game/Combat/Combat.h"
#include "_Game/Combat/CombatManager.h"
#include "_Game/Combat/CombatProjectile.h"
#include "_Game/Level/Currency.h"
#include "_Game/Level/Inventory.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Level/PrefabManager.h"
#include "_Game/Player/MoveReference.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Robots/Health.h"
#include "_Game/Robots/HealthBar.h"
#include "_Game/Robots/Robot.h"
#include "engine/ui/RectTransform.h"
#include "_Game/Robots/RobotAnimationController.h"
#include "_Game/Robots/SimpleDirectionController.h"
#include "_Game/Robots/SimpleMoveController.h"
#include "_Game/Robots/Targetable.h"
#include "_Game/Robots/Targeting.h"
#include "_Game/Squads/Formation.h"
#include "_Game/Squads/FormationPosition.h"
#include "_Game/Squads/GroupFormations.h"
#include "_Game/Squads/Squad.h"
#include "core/Pool.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Robot specs are written with designated initialisers naming only what a test cares about.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace gmtest {

using namespace Gravelmarch;

// Designated initialisers must follow the order in which the fields are declared, so moving a
// field here can break specs in the tests.
struct RobotSpec {
  Robots type = Robots::G01;
  Factions faction = Factions::Ally;
  int health = 100;
  int initiative = 10;
  float reward = 0.f;
  // Left empty, the robot has nothing in its combat loop: it can be aimed at and hurt but does no
  // harm itself.
  std::vector<CombatAction*> actions;
  Regenerations regeneration = Regenerations::None;
  float regenerationDelay = 2.f;
  bool withBar = true;
  bool withAnimator = true;
  bool withBody = false;  // a kinematic physics body, as the shipped templates have
};

inline engine::GameObject* MakeBarTemplate() {
  engine::GameObject* go = engine::GameObject::Create("HealthBar");
  // Inactive before its components are added, so the template does not run as a bar of its own.
  go->SetActive(false);
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* fill = go->AddComponent<engine::Image>();
  auto* bar = go->AddComponent<HealthBar>();
  bar->_canvasGroup = group;
  bar->_fillImage = fill;
  bar->_levelText = engine::CreateUiObject("Level", go->transform())->AddComponent<engine::Text>();
  return go;
}

// The defaults make a volley of 3 * 10 = 30 damage. Each call creates a new asset, so changing one
// rifle leaves the others alone.
inline ActionRifle* Rifle(float damage = 10.f, int shots = 3) {
  auto* a = engine::Asset::Create<ActionRifle>("Rifle");
  a->DamagePerShot = damage;
  a->Shots = shots;
  return a;
}

// A robot template (inactive), its parts wired as the editor would.
inline engine::GameObject* MakeRobotTemplate(const RobotSpec& spec) {
  engine::GameObject* go = engine::GameObject::Create(ToString(spec.type) + "_" + ToString(spec.faction));
  // Switching the object off first keeps the components from waking up before the links between
  // them are set further down.
  go->SetActive(false);
  // Each template has its own attributes, so an ally and an enemy of the same type can differ in
  // health, initiative or reward.
  auto* attributes = engine::Asset::Create<RobotAttributes>(ToString(spec.type));
  attributes->Health = spec.health;
  attributes->Initiative = spec.initiative;
  attributes->Reward = spec.reward;
  if (spec.withBody) {
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics neither pushes the robot nor drops it, and its
    // movement is left to the move controller.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
  }
  auto* robot = go->AddComponent<Robot>();
  auto* health = go->AddComponent<Health>();
  auto* targeting = go->AddComponent<Targeting>();
  auto* targetable = go->AddComponent<Targetable>();
  auto* combat = go->AddComponent<Combat>();
  auto* move = go->AddComponent<SimpleMoveController>();
  auto* dir = go->AddComponent<SimpleDirectionController>();
  robot->Faction = spec.faction;
  robot->Type = spec.type;
  robot->Attributes = attributes;
  robot->Health = health;
  robot->Targeting = targeting;
  robot->Targetable = targetable;
  robot->Combat = combat;
  robot->_simpleMoveController = move;
  robot->_simpleDirectionController = dir;
  robot->_regeneration = spec.regeneration;
  robot->_regenerationDelay = spec.regenerationDelay;
  // The parts also point back at their robot. A new component that needs such a link has to be
  // wired here, or it stays null in every template.
  targeting->_robot = robot;
  targetable->Robot = robot;
  combat->_robot = robot;
  combat->_targeting = targeting;
  // Keeps the order of the spec, so the first action listed is the first in the loop.
  for (CombatAction* a : spec.actions) combat->_combatLoop.emplace_back(a);
  // Without a bar the prefab stays null, which is how a test gets a robot that shows none.
  if (spec.withBar) health->_barPrefab = MakeBarTemplate();
  // The animation controller goes on a child, as in the shipped templates. The child's own
  // transform also serves as the muzzle, so shots leave from the robot's origin.
  engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
  auto* presentation = body->AddComponent<RobotAnimationController>();
  presentation->_robot = robot;
  presentation->_muzzle = body->transform();
  if (spec.withAnimator) presentation->_animator = body->AddComponent<engine::Animator>();
  return go;
}

// A squad object with layouts for 1 to `maxSize` robots and as many attack slots.
inline Squad* MakeSquad(const std::string& name, Factions faction, engine::Vector3 position, int maxSize = 6) {
  // The squad comes back without robots. Call Initialize with types whose templates are registered
  // for this faction.
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* squad = go->AddComponent<Squad>();
  squad->_faction = faction;
  engine::GameObject* holder = engine::GameObject::Create(name + " Formations", go->transform());
  // Held inactive while layouts and attack slots are filled in, so the formations component wakes
  // up with complete lists.
  holder->SetActive(false);
  auto* formations = holder->AddComponent<GroupFormations>();
  for (int size = 1; size <= maxSize; ++size) {
    engine::GameObject* layout = engine::GameObject::Create("Formation " + std::to_string(size), holder->transform());
    auto* f = layout->AddComponent<Formation>();
    for (int i = 0; i < size; ++i) {
      engine::GameObject* slot = engine::GameObject::Create("Slot " + std::to_string(i), layout->transform());
      // Centres the row on the squad, 1.5 units apart and one unit back. For a size of 3 the x
      // values are -1.5, 0 and 1.5.
      slot->transform()->SetLocalPosition(engine::Vector3(1.5f * static_cast<float>(i) - 0.75f * (size - 1), 0.f, -1.f));
      f->_positions.emplace_back(slot->AddComponent<FormationPosition>());
    }
    formations->_formations.emplace_back(f);
  }
  engine::GameObject* centre = engine::GameObject::Create("Attack Center", holder->transform());
  formations->_attackCenter = centre->transform();
  // The attack slots are left unplaced, as SetAttackFormation positions them for the fight at
  // hand.
  for (int i = 0; i < maxSize; ++i)
    formations->_attackPositions.emplace_back(
        engine::GameObject::Create("Attack " + std::to_string(i), holder->transform())->transform());
  holder->SetActive(true);
  squad->_groupFormations = formations;
  return squad;
}

// A level: pool, combat manager, prefab registry, level controller with currency, roster and
// the player character with its squad.
struct Level {
  // Declare a Level after its Engine, so that the engine is still there when these references are
  // released.
  engine::Ref<CombatManager> manager;
  engine::Ref<LevelController> level;
  engine::Ref<PlayerCharacter> player;
  engine::Ref<Squad> playerSquad;
  engine::Ref<Currency> currency;
  engine::Ref<Inventory> inventory;
  engine::Ref<PrefabManager> prefabs;

  // The size limits which layouts the player squad has. Spawning more robots than this leaves it
  // without a matching formation.
  explicit Level(int playerSquadSize = 6) {
    // The pool and the move reference are created for their presence in the scene, and no handle
    // to them is kept.
    engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
    engine::GameObject::Create("MoveReference")->AddComponent<MoveReference>();
    manager = engine::GameObject::Create("CombatManager")->AddComponent<CombatManager>();
    prefabs = engine::GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
    engine::GameObject* levelGo = engine::GameObject::Create("Level");
    level = levelGo->AddComponent<LevelController>();
    currency = levelGo->AddComponent<Currency>();
    // Keeps the tests from writing a save whenever metal changes.
    currency->_autoSave = false;
    inventory = levelGo->AddComponent<Inventory>();
    engine::GameObject* playerGo = engine::GameObject::Create("Player");
    player = playerGo->AddComponent<PlayerCharacter>();
    playerSquad = MakeSquad("PlayerSquad", Factions::Ally, engine::Vector3(0.f), playerSquadSize);
    // Squad, currency and inventory are reached through the player and the level controller as
    // well as through these fields, so a test that replaces one has to update both.
    player->Squad = playerSquad.get();
    level->PlayerCharacter = player.get();
    level->Currency = currency.get();
    level->Inventory = inventory.get();
  }

  // The template is dereferenced, so it must not be null. Register the types before a squad that
  // uses them is filled.
  void Register(engine::GameObject* robotTemplate) { prefabs->Register(*robotTemplate); }

  // Gives the player a roster of these types (all alive) and spawns them.
  void SpawnPlayer(const std::vector<Robots>& types) {
    // Each robot's position in the list becomes its third argument, so {G01, B01} gives G01 with 0
    // and B01 with 1.
    ItemRobotList roster;
    for (std::size_t i = 0; i < types.size(); ++i)
      roster.push_back(std::make_shared<ItemRobot>(types[i], true, static_cast<int>(i)));
    // The squad is filled from the inventory's own items and not from the types, so its robots
    // belong to roster entries. The inventory must therefore come first.
    inventory->Initialize(roster);
    playerSquad->Initialize(inventory->GetAliveItemRobots());
  }
};

// Events with the game time they happened at.
struct Timeline {
  // Kept in the order of the calls to Add, so the times never decrease while one engine is
  // running.
  std::vector<std::pair<float, std::string>> entries;
  void Add(std::string what) { entries.emplace_back(engine::Time::time(), std::move(what)); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.second);
    return out;
  }
  // Time of the n-th (0-based) entry with this text; -1 when missing.
  float TimeOf(const std::string& what, int n = 0) const {
    // n goes down only when the text matches, because the comparison before it stops other
    // entries. For hit, miss, hit and n = 1, the first hit lowers n to 0 and the second one is
    // returned.
    for (const auto& e : entries)
      if (e.second == what && n-- == 0) return e.first;
    // No game time is negative, so -1 cannot be mistaken for a real entry.
    return -1.f;
  }
};

// The time is absolute, so add Time::time() to wait for a span; a moment already past runs no
// step. The small tolerance avoids one step too many when rounding leaves the clock just short of
// the goal. dt must be above zero, or the loop never ends.
inline void StepUntil(engine::Engine& eng, float time, double dt = 0.01) {
  while (engine::Time::time() < time - 1e-6f) eng.Step(dt);
}

}  // namespace gmtest
