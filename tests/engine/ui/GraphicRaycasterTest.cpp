/*
 * Checks which graphic a screen point hits, and that drawing and hit testing agree on order and
 * clipping. Overlapping images are laid out so that one point lies in several of them, and the
 * winner shows which rule decided. Groups, masks and graphic states are then changed and the same
 * point is asked again. No frames are run in between, so the answers must follow the current
 * state.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using uitest::HitAt;
using uitest::MakeCanvas;
using uitest::MakeImage;

TEST(GraphicRaycasterTest, SortOrderThenHierarchyOrderTopmostFirst) {
  engine::Engine eng;
  auto* low = MakeCanvas("Low", 5);
  auto* high = MakeCanvas("High", 10);
  auto* later = MakeCanvas("Later", 5);
  auto* a = MakeImage("InLow", low->transform(), {100.f, 100.f}, {100.f, 100.f});
  auto* b = MakeImage("InHigh", high->transform(), {200.f, 100.f}, {100.f, 100.f});
  auto* c = MakeImage("InLater", later->transform(), {150.f, 100.f}, {300.f, 100.f});
  // InLater's lower-left corner is at (0, 50), so this child is centred on the screen point (10,
  // 60).
  auto* child = MakeImage("ChildOfLater", c->transform(), {10.f, 10.f}, {20.f, 20.f});

  // This point lies in InHigh (x 150..250) and also in InLater (0..300), so only the sort order
  // can decide.
  EXPECT_EQ(HitAt({200.f, 100.f}), b->gameObject()) << "higher sort order wins";
  EXPECT_EQ(HitAt({100.f, 100.f}), c->gameObject()) << "same order: later in the hierarchy wins";
  EXPECT_EQ(HitAt({10.f, 60.f}), child->gameObject()) << "a child draws over its parent";
  EXPECT_EQ(HitAt({500.f, 500.f}), nullptr);

  later->sortingOrder = 0;
  EXPECT_EQ(HitAt({100.f, 100.f}), a->gameObject()) << "after lowering the sort order";
  later->transform()->SetAsFirstSibling();
  // Back at the same order as Low, so the place among the siblings is the only difference left.
  later->sortingOrder = 5;
  EXPECT_EQ(HitAt({100.f, 100.f}), a->gameObject()) << "same order, now earlier in the hierarchy";
}

TEST(GraphicRaycasterTest, NestedCanvasGroupsAndGraphicStateDecideWhatIsHit) {
  // Canvas > Outer (group) > Middle (group) > Inner (group) > Top image, over a Bottom image.
  struct Case {
    const char* what;
    // Used as an index into groups, which is filled from the outermost to the innermost.
    int groupOff;  // which group lets raycasts through: -1 none, 0 outer, 1 middle, 2 inner
    bool topActive, topEnabled, topRaycastTarget;
    bool hitsTop;
  } cases[] = {
      {"all blocking", -1, true, true, true, true},
      {"outer lets through", 0, true, true, true, false},
      {"middle lets through", 1, true, true, true, false},
      {"inner lets through", 2, true, true, true, false},
      {"inactive graphic", -1, false, true, true, false},
      {"disabled graphic", -1, true, false, true, false},
      {"not a raycast target", -1, true, true, false, false},
  };
  for (const auto& c : cases) {
    engine::Engine eng;
    auto* canvas = MakeCanvas("Canvas");
    auto* bottom = MakeImage("Bottom", canvas->transform(), {100.f, 100.f}, {200.f, 200.f});
    engine::Transform* parent = canvas->transform();
    std::vector<engine::CanvasGroup*> groups;
    for (const char* n : {"Outer", "Middle", "Inner"}) {
      GameObject* g = uitest::MakeStretched(n, parent);
      groups.push_back(g->AddComponent<engine::CanvasGroup>());
      parent = g->transform();
    }
    auto* top = MakeImage("Top", parent, {100.f, 100.f}, {50.f, 50.f});
    // Checked before the change, so a later miss can only come from the setting under test.
    EXPECT_EQ(HitAt({100.f, 100.f}), top->gameObject()) << c.what << " (before)";
    // One group that lets raycasts through is enough, at any depth, even when the groups nearer to
    // the image still block.
    if (c.groupOff >= 0) groups[c.groupOff]->blocksRaycasts = false;
    top->gameObject()->SetActive(c.topActive);
    top->SetEnabled(c.topEnabled);
    top->raycastTarget = c.topRaycastTarget;
    // A miss on Top must land on Bottom, which is outside the groups and so keeps blocking.
    EXPECT_EQ(HitAt({100.f, 100.f}), c.hitsTop ? top->gameObject() : bottom->gameObject()) << c.what;
  }
}

TEST(GraphicRaycasterTest, AGroupAboveTheCanvasAndNonInteractableGroups) {
  engine::Engine eng;
  GameObject* manager = engine::GameObject::Create("Manager");
  // The group sits on a plain object above the canvas and still governs the graphics inside it.
  auto* above = manager->AddComponent<engine::CanvasGroup>();
  auto* canvas = MakeCanvas("Menu", 0, manager->transform());
  auto* image = MakeImage("Image", canvas->transform(), {100.f, 100.f}, {50.f, 50.f});
  engine::RaycastResult hit;
  ASSERT_TRUE(engine::EventSystem::RaycastTopmost({100.f, 100.f}, hit));
  EXPECT_TRUE(hit.interactable);
  above->interactable = false;
  ASSERT_TRUE(engine::EventSystem::RaycastTopmost({100.f, 100.f}, hit)) << "a non-interactable group still blocks";
  EXPECT_FALSE(hit.interactable);
  above->blocksRaycasts = false;
  EXPECT_FALSE(engine::EventSystem::RaycastTopmost({100.f, 100.f}, hit));
  // Both flags are still false here; a disabled group simply no longer counts.
  above->SetEnabled(false);
  EXPECT_EQ(HitAt({100.f, 100.f}), image->gameObject());
}

TEST(GraphicRaycasterTest, MasksClipTheirChildrenInDrawAndHitOrder) {
  engine::Engine eng;
  auto* canvas = MakeCanvas("Canvas");
  auto* below = MakeImage("Below", canvas->transform(), {300.f, 300.f}, {600.f, 600.f});
  auto* window = MakeImage("Window", canvas->transform(), {100.f, 100.f}, {100.f, 100.f});
  auto* mask = window->gameObject()->AddComponent<engine::Mask>();
  mask->showMaskGraphic = false;
  // Child 200 x 200 centred on the window's upper-right corner (window rect is 50..150).
  auto* child = MakeImage("Child", window->transform(), {100.f, 100.f}, {200.f, 200.f});

  EXPECT_EQ(HitAt({140.f, 140.f}), child->gameObject()) << "inside the mask";
  // The child spans 50..250 and so covers this point, but the window ends at 150.
  EXPECT_EQ(HitAt({200.f, 200.f}), below->gameObject()) << "outside the mask: clipped";

  const auto& items = canvas->drawOrder().items;
  // The fourth item is no graphic of its own: it closes the mask after its children.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].graphic, below);
  EXPECT_EQ(items[1].graphic, window);
  EXPECT_EQ(items[1].stencil.op, engine::StencilOp::IncrementSaturate);
  EXPECT_FALSE(items[1].stencil.colorWrite) << "mask graphic hidden";
  EXPECT_EQ(items[2].graphic, child);
  // The window's item raises the stencil from 0 to 1 where it draws, and the child is drawn only
  // where it finds that 1.
  EXPECT_EQ(items[2].stencil.ref, 1);
  EXPECT_EQ(items[2].stencil.compare, engine::StencilCompare::Equal);
  EXPECT_EQ(items[3].kind, engine::UiDrawItem::Kind::MaskPop);
  // Undoes the window's increment, so that graphics after the mask find the stencil as it was
  // before.
  EXPECT_EQ(items[3].stencil.op, engine::StencilOp::DecrementSaturate);
  EXPECT_EQ(items[0].stencil.compare, engine::StencilCompare::Always);

  // A rect mask clips by its rect without the stencil.
  mask->SetEnabled(false);
  window->gameObject()->AddComponent<engine::RectMask2D>();
  EXPECT_EQ(HitAt({200.f, 200.f}), below->gameObject()) << "outside the rect mask";
  EXPECT_EQ(HitAt({140.f, 140.f}), child->gameObject());
  const auto& order = canvas->drawOrder();
  // No item is needed to close a rect mask, so one fewer than with the stencil.
  ASSERT_EQ(order.items.size(), 3u);
  // An index into order.clips, whose rect is the window's own: 100 x 100 from (50, 50).
  EXPECT_EQ(order.items[2].clip, 0);
  EXPECT_EQ(order.clips[0].screenRect, engine::Rect(50.f, 50.f, 100.f, 100.f));
  EXPECT_FALSE(order.Culled(order.items[2]));
  child->transform()->SetLocalPosition({1000.f, 0.f, 0.f});
  // The draw order is asked for again after the move. The child is still listed, but lies wholly
  // to the right of the clip rect and is culled.
  EXPECT_TRUE(canvas->drawOrder().Culled(canvas->drawOrder().items[2]));
}

}  // namespace
