/*
 * Checks a material's named values and how a renderer keeps its own instance apart from the asset
 * it wears. A call to material() makes that instance from the worn asset and wears it in the
 * asset's place, while sharedMaterial() gives what is worn at the moment without making one. The
 * renderer tests put one asset on two renderers, write through one and read the asset and the
 * other. The last test destroys the object and looks at what is left.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

TEST(MaterialTest, UnknownNamesReadZeroAndWritesAreKept) {
  engine::Engine eng;
  auto* m = engine::Asset::Create<engine::Material>("Robot");
  EXPECT_EQ(m->GetFloat("_Alpha"), 0.f);
  EXPECT_EQ(m->GetColor("_Color"), engine::Color::clear());
  m->SetFloat("_Alpha", 0.5f);
  m->SetFloat("_Alpha", 0.75f);
  m->SetColor("_Color", engine::Color::red());
  EXPECT_EQ(m->GetFloat("_Alpha"), 0.75f);
  // The second write to the same name replaces the first value and adds no further entry.
  EXPECT_EQ(m->floats.size(), 1u);
  EXPECT_EQ(m->GetColor("_Color"), engine::Color::red());
  EXPECT_TRUE(m->HasProperty("_Alpha"));
  EXPECT_FALSE(m->HasProperty("_Other"));
}

TEST(MaterialTest, RendererMakesItsOwnInstanceOnFirstAccessOnly) {
  engine::Engine eng;
  auto* shared = engine::Asset::Create<engine::Material>("Shared");
  shared->SetFloat("_Alpha", 1.f);
  auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
  auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterials({shared});
  b->SetSharedMaterials({shared});

  engine::Material* own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own, a->material());  // made once
  EXPECT_EQ(own->name(), "Shared (Instance)");
  own->SetFloat("_Alpha", 0.f);
  EXPECT_EQ(shared->GetFloat("_Alpha"), 1.f);
  EXPECT_EQ(b->sharedMaterial(), shared);
  // The first call to material() has put the instance in the asset's place, so the shared getter
  // returns it too.
  EXPECT_EQ(a->sharedMaterial(), own);

  // Wearing the shared material again gives back the same instance; the renderer's own
  // instance given back is used as it is.
  a->SetMaterials({shared});
  EXPECT_EQ(a->sharedMaterial(), shared);
  EXPECT_EQ(a->material(), own);
  // Handing back the instance must not lead to an instance of an instance.
  a->SetMaterials({own});
  EXPECT_EQ(a->material(), own);
}

// Whatever way a material is put on, writes through the renderer's material stay on that
// renderer: the asset and the other renderers wearing it keep their values.
TEST(MaterialTest, WritesThroughTheRendererNeverReachTheWornAsset) {
  using Put = void (*)(engine::Renderer&, engine::Material*);
  // Lambdas without captures convert to plain function pointers, so four setters with different
  // parameters fit one table.
  const std::pair<const char*, Put> ways[] = {
      {"SetMaterials", [](engine::Renderer& r, engine::Material* m) { r.SetMaterials({m}); }},
      {"SetMaterial", [](engine::Renderer& r, engine::Material* m) { r.SetMaterial(m); }},
      {"SetSharedMaterial", [](engine::Renderer& r, engine::Material* m) { r.SetSharedMaterial(m); }},
      {"SetSharedMaterials", [](engine::Renderer& r, engine::Material* m) { r.SetSharedMaterials({m}); }},
  };
  for (auto [name, put] : ways) {
    SCOPED_TRACE(name);
    // A fresh engine for each setter keeps the objects of one round out of the next.
    engine::Engine eng;
    auto* white = engine::Asset::Create<engine::Material>("White");
    white->SetFloat("_Alpha", 1.f);
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
    put(*a, white);
    put(*b, white);
    a->material()->SetFloat("_Alpha", 0.f);
    EXPECT_EQ(white->GetFloat("_Alpha"), 1.f);
    // This call makes the second renderer's instance after the write through the first, so reading
    // 1 shows that the write did not reach the asset it is made from.
    EXPECT_EQ(b->material()->GetFloat("_Alpha"), 1.f);
    EXPECT_NE(a->material(), b->material());
  }
}

// A renderer's own instances go with it; the worn asset stays.
TEST(MaterialTest, ARenderersInstancesAreDestroyedWithIt) {
  engine::Engine eng;
  auto* shared = engine::Asset::Create<engine::Material>("Shared");
  engine::GameObject* go = engine::GameObject::Create("A");
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetSharedMaterials({shared});
  // A Ref turns false once its object is destroyed, so it can be tested after the step where a raw
  // pointer could not.
  engine::Ref<engine::Material> own(r->material());
  ASSERT_TRUE(own);
  engine::Object::Destroy(go);
  // The engine is stepped once so that the destruction has been carried out before the checks.
  eng.Step(0.02);
  EXPECT_FALSE(own);
  EXPECT_TRUE(engine::Ref<engine::Material>(shared));
}

}  // namespace
