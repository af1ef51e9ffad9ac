/*
 * Checks that a graphic can draw with a material of its own making while the shared one stays as
 * it was. A test image overrides the material used for rendering, and is placed under a mask so
 * that the canvas's draw order gives it a stencil reference. The test then asks for the material
 * the way a renderer would, through the draw item.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Material.h"
#include "engine/ui/Mask.h"

namespace {

// Drawn only outside the mask around it: its own copy of the usual material with the
// stencil test reversed, made once.
class OutsideMaskImage : public engine::Image {
  GM_OBJECT(OutsideMaskImage, engine::Image)
 public:
  int copies = 0;
  engine::Material* materialForRendering() override {
    if (!copy_) {
      // The copy starts from what the base class would draw with, and is kept so that repeated
      // calls return the same pointer.
      copy_ = Image::materialForRendering()->CreateInstance();
      copy_->SetFloat("_StencilComp", static_cast<float>(engine::StencilCompare::NotEqual));
      ++copies;
    }
    return copy_.get();
  }

 private:
  // Holds the copy alive, since callers get only a raw pointer.
  engine::Ref<engine::Material> copy_;
};
GM_REGISTER(OutsideMaskImage, "Tests.OutsideMaskImage") {}

TEST(GraphicMaterialTest, AGraphicDrawsWithItsOwnModifiedCopy) {
  engine::Engine eng;
  auto* canvas = uitest::MakeCanvas("Canvas");
  auto* hole = uitest::MakeImage("Hole", canvas->transform(), {100.f, 100.f}, {50.f, 50.f});
  hole->gameObject()->AddComponent<engine::Mask>();
  auto* cover = uitest::MakeRect("Cover", hole->transform(), {25.f, 25.f}, {400.f, 400.f})->AddComponent<OutsideMaskImage>();

  engine::Material* shared = hole->material();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(cover->material(), shared) << "no material set: the default UI material";
  const auto& order = canvas->drawOrder();
  // The mask's graphic, the cover, and the item that ends the mask.
  ASSERT_EQ(order.items.size(), 3u);
  const engine::UiDrawItem& item = order.items[1];
  EXPECT_EQ(item.graphic, cover);
  EXPECT_EQ(item.stencil.ref, 1);
  engine::Material* drawn = item.graphic->materialForRendering();
  // 6 is the value of StencilCompare::NotEqual, stored as a float.
  EXPECT_EQ(drawn->GetFloat("_StencilComp"), 6.f);
  EXPECT_FALSE(shared->HasProperty("_StencilComp")) << "the shared material is untouched";
  EXPECT_EQ(cover->materialForRendering(), drawn);
  EXPECT_EQ(cover->copies, 1);

  auto* own = engine::Asset::Create<engine::Material>("Glow");
  hole->SetMaterial(own);
  EXPECT_EQ(hole->materialForRendering(), own);
}

}  // namespace
