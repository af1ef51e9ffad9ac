#include "motion/Effects/WobbleEffect.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

TEST(WobbleEffectTest, OneUpdateAddsAtMostTheCapAndSettlesWithoutWrites) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Potion");
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetSharedMaterials({engine::Asset::Create<engine::Material>("Liquid")});
  auto* w = go->AddComponent<QxTools::WobbleEffect>();
  w->Mode = QxTools::WobbleEffect::EMode::Manual;
  w->_maxWobble = 2.f;
  eng.Step(0.02);  // start records the pose

  go->transform()->SetPosition({1000, 0, -1000});
  go->transform()->SetEulerAngles({90, 0, 90});
  eng.Step(0.02);
  w->Apply();
  // Velocity is measured from the new position back to the old one, so +x reads negative.
  EXPECT_NEAR(w->wobbleToAdd().x, -0.1f, 1e-6f);
  EXPECT_NEAR(w->wobbleToAdd().y, 0.1f, 1e-6f);

  // Still: the pulse decays; once settled the material is left alone.
  for (int i = 0; i < 2000; ++i) {
    eng.Step(0.02);
    w->Apply();
  }
  const auto v = r->material()->version();
  for (int i = 0; i < 50; ++i) {
    eng.Step(0.02);
    w->Apply();
  }
  EXPECT_EQ(r->material()->version(), v);
}

}  // namespace
