/*
 * Follows the _Alpha value of a renderer's material as a dissolve shows and hides it, with
 * callbacks counting the finished runs. A request for the state already reached calls back at
 * once, while a new request in mid-run replaces the old one and drops its callback.
 */
#include "motion/Effects/Dissolve.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

TEST(DissolveTest, ShowHideAndInterruption) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Ghost");
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetSharedMaterials({engine::Asset::Create<engine::Material>("Dissolve")});
  auto* d = go->AddComponent<QxTools::Dissolve>();
  d->_duration = 0.5f;
  int shows = 0, hides = 0;

  d->Hide([&] { ++hides; });  // already at 0
  EXPECT_EQ(hides, 1);
  d->Show([&] { ++shows; });
  eng.RunFor(0.25, 0.01);
  EXPECT_NEAR(r->material()->GetFloat("_Alpha"), 0.5f, 0.03f);
  d->Hide([&] { ++hides; });
  EXPECT_EQ(r->material()->GetFloat("_Alpha"), 1.f);  // a hide always starts from 1
  eng.RunFor(0.1, 0.01);
  d->Show([&] { ++shows; });
  EXPECT_EQ(r->material()->GetFloat("_Alpha"), 0.f);
  eng.RunFor(1.0, 0.01);
  EXPECT_EQ(r->material()->GetFloat("_Alpha"), 1.f);
  EXPECT_EQ(shows, 1);
  // Still the immediate call from the start: the hide cut off by the second show never reports.
  EXPECT_EQ(hides, 1);
  d->Show([&] { ++shows; });
  EXPECT_EQ(shows, 2);
}

}  // namespace
