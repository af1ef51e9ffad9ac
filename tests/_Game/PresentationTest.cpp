/*
 * Checks what a robot shows on screen: animator writes, muzzle choice, lunges, hit flashes, the
 * spawn-in and the break-apart. Combat records enter through OnCustom and damage through the
 * robot's health; the results are read from transforms, materials and the pool. Most effects run
 * over game time, so a test checks just before and just after the expected end.
 * CombatManager::InCombat is shared static state, so it is raised only around a hit and lowered
 * again.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "_Game/Robots/RobotApparition.h"
#include "_Game/Robots/RobotDestruction.h"
#include "engine/render/MeshRenderer.h"
#include "motion/Effects/MaterialSwap.h"

using namespace gmtest;

namespace {
// Logs animator writes in order, adding the value for Int parameters only: an index gives
// "FireIndex=2", a trigger just "Fire". The handler holds a pointer to this object, so it must
// stay alive and in place while the animator can still write.
struct Writes {
  std::vector<std::string> list;
  void Attach(engine::Animator* a) {
    a->ParameterWritten().Subscribe([this](const engine::AnimatorWrite& w) {
      list.push_back(w.name + (w.type == engine::AnimatorParameterType::Int ? "=" + std::to_string(int(w.value)) : ""));
    });
  }
};
}  // namespace

TEST(Presentation, RecordsDriveTheAnimator) {
  engine::Engine eng;
  engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  engine::GameObject* go = MakeRobotTemplate({.faction = Factions::Enemy});
  go->SetActive(true);
  eng.Step(0.01);
  auto* presentation = go->GetComponentInChildren<RobotAnimationController>();
  Writes w;
  w.Attach(presentation->_animator.get());
  struct Case {
    CustomData::Modes mode;
    std::vector<std::string> expected;
  };
  // The index is written in all four modes, but only Muzzle also sets Fire, and after the index,
  // so the animator knows which shot to play.
  const std::vector<Case> cases = {
      {CustomData::Modes::Target, {"FireIndex=2"}},
      {CustomData::Modes::Engage, {"FireIndex=2"}},
      {CustomData::Modes::Muzzle, {"FireIndex=2", "Fire"}},
      {CustomData::Modes::None, {"FireIndex=2"}},
  };
  for (const Case& c : cases) {
    // Without clearing, each case would also see the writes of the cases before it.
    w.list.clear();
    presentation->OnCustom(CustomData(c.mode, {}, engine::Vector3(0.f), 2));
    EXPECT_EQ(w.list, c.expected) << static_cast<int>(c.mode);
  }
}

TEST(Presentation, SpecialMuzzlesSpreadOrShare) {
  engine::Engine eng;
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  engine::GameObject* go = MakeRobotTemplate({.faction = Factions::Enemy});
  go->SetActive(true);
  eng.Step(0.01);
  auto* presentation = go->GetComponentInChildren<RobotAnimationController>();
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* m = engine::GameObject::Create("Muzzle" + std::to_string(i));
    m->transform()->SetPosition(engine::Vector3(10.f * (i + 1), 0.f, 0.f));
    presentation->_specialMuzzles.emplace_back(m->transform());
  }
  engine::GameObject* shot = engine::GameObject::Create("Shot");
  shot->SetActive(false);
  // Five seconds of life outlast the short waits below, so the shots are still alive when they are
  // counted.
  shot->AddComponent<CombatProjectile>()->Duration = 5.f;
  TargetList targets;
  for (int i = 0; i < 3; ++i) targets.emplace_back(engine::GameObject::Create("T")->AddComponent<Targetable>());
  // Fires one salvo of three, waits just past the delay, and returns the rounded x of each live
  // shot, which tells the muzzle it left from. It then empties the pool's live list so the next
  // salvo is counted alone.
  auto starts = [&](float delay) {
    CustomData d(CustomData::Modes::SpecialProjectiles, shot, engine::Vector3(0.f), 3, delay, targets);
    presentation->OnCustom(d);
    eng.RunFor(delay + 0.02, 0.01);
    std::vector<float> xs;
    for (const auto& r : pool->GetPoolData(*shot)->Alive) xs.push_back(std::round(r->transform()->position().x));
    // Loops over a copy, because Remove takes entries out of the live list while the loop runs.
    for (const auto& r : std::vector<engine::Ref<engine::GameObject>>(pool->GetPoolData(*shot)->Alive)) pool->Remove(*r);
    return xs;
  };
  // Without a delay the shots take turns over the two muzzles at x = 10 and 20, and the third
  // wraps round to the first.
  EXPECT_EQ(starts(0.f), (std::vector<float>{10.f, 20.f, 10.f}));
  // With a delay the whole salvo shares one muzzle, here the second.
  EXPECT_EQ(starts(0.1f), (std::vector<float>{20.f, 20.f, 20.f}));
}

TEST(Presentation, EnemyWithoutBreakApartReturnsToThePoolTwoSecondsAfterDeath) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy}));
  Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  squad->Initialize(std::vector<Robots>{Robots::B01});
  eng.Step(0.01);
  Robot* r = squad->GetRobot(0);
  CombatManager::InCombat = true;
  r->Health->Damage(1000.f);
  CombatManager::InCombat = false;
  // No step has run since the fatal hit, so t0 is the time of death. The two checks pin the return
  // to between 1.95 and 2.05 s after it.
  const float t0 = engine::Time::time();
  StepUntil(eng, t0 + 1.95f);
  EXPECT_TRUE(r->gameObject()->activeSelf());
  StepUntil(eng, t0 + 2.05f);
  EXPECT_FALSE(r->gameObject()->activeSelf());
}

TEST(Presentation, MeleeLungeAndWayBack) {
  engine::Engine eng;
  engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  engine::GameObject* go = MakeRobotTemplate({.faction = Factions::Enemy});
  go->SetActive(true);
  eng.Step(0.01);
  auto* presentation = go->GetComponentInChildren<RobotAnimationController>();
  auto* target = engine::GameObject::Create("T")->AddComponent<Targetable>();
  target->transform()->SetPosition(engine::Vector3(0.f, 0.f, 5.f));
  // The lunge lasts 0.25 s and stops one unit short of the target: 5 - 1 = 4.
  presentation->OnCustom(CustomData(CustomData::Modes::Engage, {}, engine::Vector3(0.f), 0, 0.f, {target}, 0.25f));
  EXPECT_TRUE(presentation->IsMoving());
  eng.RunFor(0.3, 0.01);
  EXPECT_NEAR(presentation->transform()->position().z, 4.f, 1e-4);
  EXPECT_TRUE(presentation->_animator->IsTriggerSet("Melee"));
  // The way back needs no target: it ends at local zero under the robot, so the local position is
  // checked.
  presentation->OnCustom(CustomData(CustomData::Modes::Back, {}, engine::Vector3(0.f), 0, 0.f, {}, 0.25f));
  eng.RunFor(0.3, 0.01);
  EXPECT_NEAR(presentation->transform()->localPosition().z, 0.f, 1e-5);
  EXPECT_FALSE(presentation->IsMoving());
}

TEST(Presentation, ApparitionScalesUpBeforeTheBodyLands) {
  engine::Engine eng;
  engine::GameObject* go = engine::GameObject::Create("Robot");
  // Kept inactive while it is put together, so the body and parts are set before the apparition
  // wakes.
  go->SetActive(false);
  engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
  engine::GameObject* part = engine::GameObject::Create("Arm", go->transform());
  part->transform()->SetLocalPosition(engine::Vector3(1.f, 0.f, 0.f));
  auto* apparition = go->AddComponent<RobotApparition>();
  apparition->_body = body->transform();
  apparition->_parts.emplace_back(part->transform());
  go->SetActive(true);
  apparition->Play();
  // Play sets the scale to 0 at once; no step has run yet, so the robot is not seen at full size
  // for a frame.
  EXPECT_NEAR(go->transform()->localScale().x, 0.f, 1e-6);
  eng.RunFor(0.3, 0.01);
  EXPECT_NEAR(go->transform()->localScale().x, 1.f, 1e-6);
  // At 0.3 s the scale is done but the body is still in the air: the two phases overlap or follow,
  // never the reverse.
  EXPECT_GT(body->transform()->localPosition().y, 0.f);
  eng.RunFor(1.0, 0.01);
  EXPECT_NEAR(body->transform()->localPosition().y, 0.f, 1e-6);
  EXPECT_NEAR(part->transform()->localPosition().x, 1.f, 1e-6);
}

TEST(Presentation, BreakApartShrinksAndRestoresPartsUnderTheirParents) {
  engine::Engine eng;
  engine::GameObject* go = engine::GameObject::Create("Robot");
  engine::GameObject* torso = engine::GameObject::Create("Torso", go->transform());
  engine::GameObject* arm = engine::GameObject::Create("Arm", torso->transform());
  arm->transform()->SetLocalPosition(engine::Vector3(0.5f, 0.f, 0.f));
  auto* destruction = go->AddComponent<RobotDestruction>();
  destruction->_transforms.emplace_back(arm->transform());
  eng.Step(0.01);
  bool ended = false;
  const float t0 = engine::Time::time();
  destruction->Play([&] { ended = true; });
  // The part leaves its parent for the flight, so the old parent has to be remembered to put it
  // back.
  EXPECT_EQ(arm->transform()->parent(), nullptr);
  // 2.9 and 3.1 s bracket an effect of about three seconds; before the end the arm is already
  // shrinking.
  StepUntil(eng, t0 + 2.9f);
  EXPECT_FALSE(ended);
  EXPECT_LT(arm->transform()->localScale().x, 1.f);
  StepUntil(eng, t0 + 3.1f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(arm->transform()->parent(), torso->transform());
  EXPECT_NEAR(arm->transform()->localPosition().x, 0.5f, 1e-6);
  // No physics body may stay on the arm once it is back under the torso.
  EXPECT_EQ(arm->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST(Presentation, TheFirstHitOfTheNextLifeFlashesWhite) {
  engine::Engine eng;
  engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  engine::GameObject* go = MakeRobotTemplate({.faction = Factions::Enemy});
  // The template is still inactive, so the search has to include inactive children.
  auto* presentation = go->GetComponentInChildren<RobotAnimationController>(true);
  auto* body = presentation->gameObject()->AddComponent<engine::MeshRenderer>();
  auto* normal = engine::Asset::Create<engine::Material>("Normal");
  auto* white = engine::Asset::Create<engine::Material>("White");
  auto* gray = engine::Asset::Create<engine::Material>("Gray");
  body->SetSharedMaterials({normal});
  // Builds a swap that dresses the body in one material. White and gray act on the same renderer,
  // so they must not undo each other in the wrong order.
  auto swapTo = [&](engine::Material* m) {
    auto* swap = presentation->gameObject()->AddComponent<QxTools::MaterialSwap>();
    QxTools::MaterialSwap::MaterialsData d;
    d.Renderer = body;
    d.Materials = {m};
    swap->_data.push_back(d);
    return swap;
  };
  presentation->_whiteMaterialSwap = swapTo(white);
  presentation->_grayMaterialSwap = swapTo(gray);
  go->SetActive(true);
  eng.Step(0.01);
  Robot* robot = go->GetComponent<Robot>();
  auto hit = [&](float damage) {
    CombatManager::InCombat = true;
    robot->Health->Damage(damage);
    CombatManager::InCombat = false;
  };
  auto worn = [&] { return body->sharedMaterial(); };
  hit(1.f);
  EXPECT_EQ(worn(), white);
  // The death falls inside the white flash, so gray has to win while the white swap is still on.
  hit(1000.f);  // dies during the flash
  EXPECT_EQ(worn(), gray);
  go->SetActive(false);
  go->SetActive(true);  // the next life
  // The renderer now wears its own copy of the material, so the name is compared and not the
  // pointer.
  EXPECT_EQ(worn()->name(), "Normal (Instance)");
  // If the white swap still counted as on from the last life, this hit would show no flash.
  hit(1.f);
  EXPECT_EQ(worn(), white);
  // 0.1 s is enough for the flash to end and the normal look to return.
  eng.RunFor(0.1, 0.01);
  EXPECT_EQ(worn()->name(), "Normal (Instance)");
}

TEST(Presentation, BreakApartPutsPartsBackWhereTheyWereBeforeTheSpawnIn) {
  engine::Engine eng;
  engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  engine::GameObject* go = MakeRobotTemplate({.faction = Factions::Enemy});
  auto* presentation = go->GetComponentInChildren<RobotAnimationController>(true);
  engine::GameObject* visual = presentation->gameObject();
  engine::GameObject* torso = engine::GameObject::Create("Torso", visual->transform());
  engine::GameObject* arm = engine::GameObject::Create("Arm", torso->transform());
  arm->transform()->SetLocalPosition(engine::Vector3(0.5f, 0.f, 0.f));
  // The apparition and the destruction both move the same arm, so what one leaves behind can
  // become the other's starting place.
  auto* apparition = visual->AddComponent<RobotApparition>();
  apparition->_body = torso->transform();
  apparition->_parts.emplace_back(arm->transform());
  auto* destruction = visual->AddComponent<RobotDestruction>();
  destruction->_transforms.emplace_back(arm->transform());
  presentation->_robotApparition = apparition;
  presentation->_robotDestruction = destruction;
  go->SetActive(true);
  eng.Step(0.01);  // the spawn-in starts and moves the arm out
  eng.RunFor(1.2, 0.01);
  bool ended = false;
  destruction->Play([&] { ended = true; });
  eng.RunFor(3.2, 0.01);
  ASSERT_TRUE(ended);
  EXPECT_EQ(arm->transform()->parent(), torso->transform());
  // The arm's own place is (0.5, 0). Had the destruction noted it after the spawn-in moved the arm
  // out, the arm would come back to the displaced spot.
  EXPECT_NEAR(arm->transform()->localPosition().x, 0.5f, 1e-5);
  EXPECT_NEAR(arm->transform()->localPosition().y, 0.f, 1e-5);
}
