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
  engine::Material* Current() { return body->materials()[0]; }
};

TEST_F(MaterialSwapTest, SwapTwiceOriginalOnce) {
  engine::Material* original = Current();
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
  swap->Stop();
  eng.RunFor(0.5, 0.02);
  EXPECT_EQ(Current(), white);
  swap->Original();
  EXPECT_EQ(Current(), original);

  swap->SwapFor(0.1f);
  swap->gameObject()->SetActive(false);
  eng.RunFor(0.5, 0.02);
  EXPECT_EQ(Current(), original);
}

TEST_F(MaterialSwapTest, PendingRestoreSkipsDestroyedParts) {
  swap->SwapFor(0.1f);
  engine::Object::Destroy(body->gameObject());
  eng.RunFor(0.5, 0.02);  // the renderer is gone: nothing to restore, nothing breaks
  swap->SwapFor(0.1f);
  engine::Object::Destroy(swap->gameObject());
  eng.RunFor(0.5, 0.02);
  SUCCEED();
}

}  // namespace
