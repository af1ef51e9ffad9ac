/*
 * Swaps a renderer's materials for alternates and back, at once or for a set time, and checks what
 * the renderer wears afterwards. The start hook stores the originals, so the fixture steps one
 * frame before any test swaps. Timed swaps leave a pending restore, and the tests put it up
 * against a repeated swap, a stop, a disabled object and destroyed parts.
 */
#include "motion/Effects/MaterialSwap.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

using QxTools::MaterialSwap;

class MaterialSwapTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  engine::MeshRenderer* body = engine::GameObject::Create("Body")->AddComponent<engine::MeshRenderer>();
  engine::Material* normal = engine::Asset::Create<engine::Material>("Normal");
  engine::Material* white = engine::Asset::Create<engine::Material>("White");
  MaterialSwap* swap = nullptr;

  void SetUp() override {
    body->SetSharedMaterials({normal});
    swap = engine::GameObject::Create("Robot")->AddComponent<MaterialSwap>();
    MaterialSwap::MaterialsData d;
    d.Renderer = body;
    d.Materials = {white};
    swap->_data.push_back(d);
    eng.Step(0.02);  // start stores the originals
  }
  // What the body wears, without making an instance of it.
  engine::Material* Current() { return body->sharedMaterials()[0].get(); }
};

// The second swap must not store the white material as the original, or Original would have
// nothing else to go back to.
TEST_F(MaterialSwapTest, SwapTwiceOriginalOnce) {
  engine::Material* original = Current();
  EXPECT_NE(original, normal) << "the start stored the body's own instance";
  swap->Swap();
  swap->Swap();
  EXPECT_EQ(Current(), white);
  swap->Original();
  EXPECT_EQ(Current(), original);
  swap->Toggle();
  EXPECT_EQ(Current(), white);
}

TEST_F(MaterialSwapTest, SwapForAgainKeepsOneRestore) {
  engine::Material* original = Current();
  swap->SwapFor(0.2f);
  eng.RunFor(0.1, 0.02);
  // Replaces the first restore, due at 0.2 s, with one due at 0.3 s. At 0.26 s the white is
  // therefore still worn, and by 0.36 s the original is back.
  swap->SwapFor(0.2f);
  eng.RunFor(0.16, 0.02);
  EXPECT_EQ(Current(), white);
  eng.RunFor(0.1, 0.02);
  EXPECT_EQ(Current(), original);
  EXPECT_FALSE(swap->isSwapped());
}

TEST_F(MaterialSwapTest, StopKeepsTheAlternatesAndDisablingDoesNotCancel) {
  engine::Material* original = Current();
  swap->SwapFor(0.1f);
  // Cancels the pending restore without performing it, so the alternates stay until Original is
  // called.
  swap->Stop();
  eng.RunFor(0.5, 0.02);
  EXPECT_EQ(Current(), white);
  swap->Original();
  EXPECT_EQ(Current(), original);

  swap->SwapFor(0.1f);
  // The restore still runs on the inactive object, so a swap cannot get stuck when its object is
  // switched off.
  swap->gameObject()->SetActive(false);
  eng.RunFor(0.5, 0.02);
  EXPECT_EQ(Current(), original);
}

TEST_F(MaterialSwapTest, PendingRestoreSkipsDestroyedParts) {
  swap->SwapFor(0.1f);
  // Destruction takes effect at the end of the next frame, well before the restore is due at 0.1
  // s.
  engine::Object::Destroy(body->gameObject());
  eng.RunFor(0.5, 0.02);  // the renderer is gone: nothing to restore, nothing breaks
  swap->SwapFor(0.1f);
  // Here the component that owns the pending restore disappears as well.
  engine::Object::Destroy(swap->gameObject());
  eng.RunFor(0.5, 0.02);
  SUCCEED();
}

TEST_F(MaterialSwapTest, EffectsWritingWhileSwappedChangeOnlyThisRenderer) {
  engine::MeshRenderer* other = engine::GameObject::Create("Other")->AddComponent<engine::MeshRenderer>();
  other->SetSharedMaterials({white});
  white->SetFloat("_Alpha", 1.f);
  for (int round = 0; round < 2; ++round) {
    swap->Swap();
    // Asking for material() gives this renderer its own instance, so the write does not reach the
    // shared white asset that the other renderer uses.
    body->material()->SetFloat("_Alpha", 0.25f);  // as a dissolve does
    swap->Original();
  }
  EXPECT_EQ(white->GetFloat("_Alpha"), 1.f);
  EXPECT_EQ(other->material()->GetFloat("_Alpha"), 1.f);
  swap->Swap();
  // Swapping again brings back the instance made earlier, with its 0.25, instead of making a new
  // one from the asset each time.
  EXPECT_EQ(body->material()->GetFloat("_Alpha"), 0.25f) << "one instance per worn material";
}

TEST(MaterialSwapStartTest, SwapForBeforeStartRestoresTheRealOriginals) {
  engine::Engine eng;
  auto* body = engine::GameObject::Create("Body")->AddComponent<engine::MeshRenderer>();
  auto* normal = engine::Asset::Create<engine::Material>("Normal");
  auto* white = engine::Asset::Create<engine::Material>("White");
  body->SetSharedMaterials({normal});
  auto* swap = engine::GameObject::Create("Robot")->AddComponent<MaterialSwap>();
  MaterialSwap::MaterialsData d;
  d.Renderer = body;
  d.Materials = {white};
  swap->_data.push_back(d);
  // The originals have to be stored before this early swap. If the start hook stored them later,
  // it would take the white material for the original.
  swap->SwapFor(0.05f);  // before the start hook ran
  EXPECT_EQ(body->sharedMaterial(), white);
  eng.RunFor(0.2, 0.02);
  EXPECT_FALSE(swap->isSwapped());
  ASSERT_NE(body->sharedMaterial(), white);
  EXPECT_EQ(body->sharedMaterial()->name(), "Normal (Instance)");
}

}  // namespace
