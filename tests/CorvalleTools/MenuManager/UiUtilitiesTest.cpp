// The safe-area fit, the vertical fitter, the inverted-mask image and prewarming a pool
// from its data entry.
#include <gtest/gtest.h>

#include "CorvalleTools/MenuManager/Utils/Fitter.h"
#include "CorvalleTools/MenuManager/Utils/InvertedMaskImage.h"
#include "CorvalleTools/MenuManager/Utils/SafeArea.h"
#include "CorvalleTools/MenuManager/Utils/UiPool.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace {

using CorvalleTools::Menus::Fitter;
using CorvalleTools::Menus::InvertedMaskImage;
using CorvalleTools::Menus::SafeArea;
using CorvalleTools::Menus::UiPool;

// The cast is unchecked, so pass only objects made with CreateUiObject, which have a
// RectTransform.
engine::RectTransform* Rect(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// A 540 x 960 parent (half the 1080 x 1920 screen) with a stretched safe area under it.
struct SafeWorld {
  engine::Engine eng;
  SafeArea* area = nullptr;
  engine::RectTransform* rect = nullptr;
  int changed = 0;
  SafeWorld() {
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* parent = engine::CreateUiObject("Parent");
    Rect(parent)->SetSizeDelta({540.f, 960.f});
    engine::GameObject* go = engine::CreateUiObject("SafeArea", parent->transform());
    rect = Rect(go);
    // Anchors at the parent's corners with a zero size delta make the area fill its parent until
    // the fit changes it.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    area = go->AddComponent<SafeArea>();
    // The event is static and not tied to this area, so the count covers every update that is
    // announced.
    SafeArea::OnSafeAreaChanged.Subscribe([this] { ++changed; });
  }
  // The rectangle in the parent's units from its lower left.
  engine::Rect InParent() const {
    // With the lower anchor at the parent's corner, offsetMin is the distance from that corner.
    const engine::Vector2 min = rect->offsetMin();
    return {min.x, min.y, rect->rect().width, rect->rect().height};
  }
};

void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(SafeAreaTest, OnTheDesktopTheSafeAreaIsTheWholeWindow) {
  SafeWorld w;
  // The fit is applied during a frame, not when the component is added, so one step is needed
  // before reading it.
  w.eng.Step(0.02);
  ExpectRect(w.InParent(), 0.f, 0.f, 540.f, 960.f);
  EXPECT_EQ(w.changed, 1);
  w.eng.Step(0.02);
  EXPECT_EQ(w.changed, 1);  // updated only when flagged
}

TEST(SafeAreaTest, FitsASmallerSafeAreaAndKeepsClearOfTheBanner) {
  SafeWorld w;
  // Given in screen pixels. The parent is half the screen's size, so 40, 100, 1000 and 1700 become
  // 20, 50, 500 and 850.
  engine::Screen::SetSafeArea({40.f, 100.f, 1000.f, 1700.f});
  w.eng.Step(0.02);
  ExpectRect(w.InParent(), 20.f, 50.f, 500.f, 850.f);
  // The anchors stay stretched, so the size is stored as the difference from the parent: -40 by
  // -110.
  EXPECT_EQ(w.rect->sizeDelta(), engine::Vector2(500.f - 540.f, 850.f - 960.f));

  // The banner height is in pixels too: 150 becomes 75 units, which lifts the bottom from 50 to
  // 125 and cuts the height from 850 to 775. The top edge stays at 900.
  SafeArea::AdsHeightChanged(150.f);
  EXPECT_EQ(SafeArea::adsHeight, 150.f);
  w.eng.Step(0.02);
  ExpectRect(w.InParent(), 20.f, 125.f, 500.f, 775.f);
  EXPECT_EQ(w.changed, 2);

  w.area->usingAdsHeight = false;
  // Flags the area by hand, so that the next frame fits it again with the new setting.
  w.area->OnRectTransformDimensionsChange();
  w.eng.Step(0.02);
  ExpectRect(w.InParent(), 20.f, 50.f, 500.f, 850.f);
}

TEST(SafeAreaTest, OnlyEnabledAreasAreListed) {
  SafeWorld w;
  // The list is static, so a count of one also shows that areas from earlier tests have left it.
  ASSERT_EQ(SafeArea::safeAreas.size(), 1u);
  w.area->SetEnabled(false);
  EXPECT_TRUE(SafeArea::safeAreas.empty());
  w.area->SetEnabled(true);
  EXPECT_EQ(SafeArea::safeAreas.size(), 1u);
}

TEST(FitterTest, HeightIsTheSumOfTheActiveChildrenWidthStays) {
  engine::Engine eng;
  engine::GameObject* go = engine::CreateUiObject("List");
  Rect(go)->SetSizeDelta({300.f, 10.f});
  auto* fitter = go->AddComponent<Fitter>();
  fitter->Self = Rect(go);
  for (float h : {100.f, 50.f, 30.f}) Rect(engine::CreateUiObject("Row", go->transform()))->SetSizeDelta({10.f, h});
  // Takes the row of height 30 out of the sum, leaving 100 + 50 = 150; the rows' width of 10 must
  // not replace the list's 300.
  go->transform()->children()[2]->gameObject()->SetActive(false);
  eng.Step(0.02);
  EXPECT_EQ(Rect(go)->sizeDelta(), engine::Vector2(300.f, 150.f));
  // Only the child's active state changes here, and the fitter must notice it by the next frame:
  // 150 + 30 = 180.
  go->transform()->children()[2]->gameObject()->SetActive(true);
  eng.Step(0.02);
  EXPECT_EQ(Rect(go)->sizeDelta(), engine::Vector2(300.f, 180.f));
}

TEST(InvertedMaskImageTest, RendersWithOneNotEqualCopyOfItsMaterial) {
  engine::Engine eng;
  engine::GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* maskGo = engine::CreateUiObject("Mask", canvas->transform());
  maskGo->AddComponent<engine::Image>();
  maskGo->AddComponent<engine::Mask>();
  // Placed under the mask, because the stencil test matters only for a graphic that is masked.
  engine::GameObject* go = engine::CreateUiObject("Outside", maskGo->transform());
  auto* image = go->AddComponent<InvertedMaskImage>();
  auto* usual = engine::Asset::Create<engine::Material>("UiTinted");
  // A marker value: finding it on the rendering material shows that the copy took over the
  // source's properties.
  usual->SetFloat("_Tint", 0.5f);
  image->SetMaterial(usual);

  engine::Material* m = image->materialForRendering();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m, usual);
  EXPECT_EQ(m->GetFloat("_StencilComp"), 6.f);
  EXPECT_EQ(m->GetFloat("_Tint"), 0.5f);
  // The comparison is set on the copy alone; other graphics that share the source material must
  // not become inverted.
  EXPECT_FALSE(usual->HasProperty("_StencilComp"));
  EXPECT_EQ(image->materialForRendering(), m);  // made once

  // The renderer draws it with the stencil test "not equal".
  engine::UiModule::Get();
  engine::RenderModule& render = engine::RenderModule::Get();
  // The draw list is read after this frame, which has to draw the canvas first.
  eng.Step(0.02);
  bool notEqual = false;
  for (const auto& pass : render.drawList().passes)
    for (const auto& item : pass.items) notEqual |= item.stencil.compare == engine::DrawStencilCompare::NotEqual;
  EXPECT_TRUE(notEqual);
}

TEST(UiPoolTest, PrewarmFromADataEntry) {
  engine::Engine eng;
  auto* pool = engine::GameObject::Create("Feedback")->AddComponent<UiPool>();
  engine::GameObject* prefab = engine::CreateUiObject("Coin");
  prefab->SetActive(false);
  UiPool::PrewarmPoolData data;
  data.Prefab = prefab;
  data.Count = 3;
  pool->PrewarmPool(data);
  // Asserted, because the next line dereferences the pool that the prewarm should have made.
  ASSERT_NE(pool->Pool(*prefab), nullptr);
  EXPECT_EQ(pool->Pool(*prefab)->Destroyed.size(), 3u);
  // Waiting objects are reused oldest first, so index 0 comes back before 1 and 2.
  EXPECT_EQ(pool->Create(*prefab)->name(), "Coin |0");
  pool->PrewarmPool(UiPool::PrewarmPoolData{});  // no template: nothing
}

}  // namespace
