/*
 * Checks where vertical, horizontal and grid groups put their children, when they rebuild, and how
 * screen points map into a canvas panel. Most tests build a small scene, set the group's options,
 * step a frame and compare each child's rect, measured from the group's upper-left corner. The
 * group's size and the children's sizes are chosen so that the expected numbers can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiModule.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// Layout element whose answers a test sets directly. One flexible value serves both axes, so
// raising it makes the child compete for width and height together; at the default of -1 the child
// asks for no share of spare room.
class Sized : public engine::UiBehaviour, public engine::ILayoutElement {
  GM_OBJECT(Sized, engine::UiBehaviour)
 public:
  Vector2 preferred{0.f};
  float flexible = -1.f;
  float preferredWidth() const override { return preferred.x; }
  float preferredHeight() const override { return preferred.y; }
  float flexibleWidth() const override { return flexible; }
  float flexibleHeight() const override { return flexible; }
};
GM_REGISTER(Sized, "Tests.LayoutSized") {}

// A child's rect in its group's space, measured from the group's upper-left corner: x
// rightwards, y downwards.
Rect FromTopLeft(const RectTransform& child) {
  // The local position is the child's pivot measured from the group's pivot, so each rect's own
  // edges are added to reach the corners. The y axis points up in local space, which is why the
  // child's top is subtracted from the group's top.
  const auto* group = static_cast<const RectTransform*>(child.parent());
  const Rect g = group->rect(), c = child.rect();
  const engine::Vector3 p = child.localPosition();
  return Rect(p.x + c.xMin() - g.xMin(), g.yMax() - (p.y + c.yMax()), c.width, c.height);
}

// Members are initialised in the order declared: the engine exists before the canvas, and the
// canvas before the group that is parented to it. Keep that order when adding members.
struct LayoutScene {
  engine::Engine eng;
  engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
  RectTransform* group = uitest::Rt(engine::CreateUiObject("Group", canvas->transform()));
  LayoutScene(Vector2 size) { group->SetSizeDelta(size); }
  // A negative preferred width, the default, means that no Sized component is added, so the child
  // has only its size delta to offer. Only x is tested, so a child that should have just a
  // preferred height passes 0 for x.
  RectTransform* Child(const std::string& name, Vector2 size, Vector2 preferred = Vector2(-1.f)) {
    auto* rt = uitest::Rt(engine::CreateUiObject(name, group));
    rt->SetSizeDelta(size);
    if (preferred.x >= 0.f) rt->gameObject()->AddComponent<Sized>()->preferred = preferred;
    return rt;
  }
};

TEST(LayoutGroupTest, VerticalGroupPlacesThreeChildren) {
  LayoutScene s({300.f, 400.f});
  auto* v = s.group->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // Left, right, top, bottom: 10 and 20 at the sides, 30 above and nothing below.
  v->padding = {10, 20, 30, 0};
  v->spacing = 5.f;
  v->childControlHeight = false;
  v->childForceExpandHeight = false;
  v->childForceExpandWidth = true;
  v->childAlignment = engine::TextAnchor::UpperCenter;
  auto* a = s.Child("A", {50.f, 40.f});
  auto* b = s.Child("B", {60.f, 60.f});
  auto* c = s.Child("C", {70.f, 20.f});
  s.eng.Step(1.0 / 60.0);
  // Width controlled and expanded: 300 - 10 - 20 = 270 wide from x = 10.
  EXPECT_EQ(FromTopLeft(*a), Rect(10.f, 30.f, 270.f, 40.f));
  // Heights are not controlled, so each child keeps its own and they stack with the spacing: 30 +
  // 40 + 5 = 75 for B, then 75 + 60 + 5 = 140 for C.
  EXPECT_EQ(FromTopLeft(*b), Rect(10.f, 75.f, 270.f, 60.f));
  EXPECT_EQ(FromTopLeft(*c), Rect(10.f, 140.f, 270.f, 20.f));

  // Heights from layout elements, the room left shared by force-expand.
  v->childControlHeight = true;
  v->childForceExpandHeight = true;
  v->childControlWidth = false;
  // Each child now prefers 50 of height, 150 in all. The 210 left of the 360 is split evenly, 70
  // each, which gives the 120 below.
  for (auto* rt : {a, b, c}) rt->gameObject()->AddComponent<Sized>()->preferred = {0.f, 50.f};
  // Widths no longer controlled: each keeps what it is given.
  a->SetSizeDelta({50.f, 1.f});
  c->SetSizeDelta({70.f, 1.f});
  s.eng.Step(1.0 / 60.0);
  // 400 - 30 padding - 10 spacing = 360 over three: 120 each, centred widths kept.
  EXPECT_EQ(FromTopLeft(*a), Rect(10.f + (270.f - 50.f) * 0.5f, 30.f, 50.f, 120.f));
  // C starts after two children and two gaps: 30 + 2 * (120 + 5) = 280.
  EXPECT_EQ(FromTopLeft(*c), Rect(10.f + (270.f - 70.f) * 0.5f, 280.f, 70.f, 120.f));
}

TEST(LayoutGroupTest, HorizontalGroupSharesByFlexibleWeightAndAlignsTheRest) {
  LayoutScene s({400.f, 100.f});
  auto* h = s.group->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  h->childForceExpandWidth = false;
  h->childForceExpandHeight = false;
  h->childAlignment = engine::TextAnchor::LowerRight;
  auto* a = s.Child("A", {1.f, 1.f}, {100.f, 30.f});
  auto* b = s.Child("B", {1.f, 1.f}, {50.f, 60.f});
  s.eng.Step(1.0 / 60.0);
  // No flexible child: 150 of 400 used, pushed right and down.
  EXPECT_EQ(FromTopLeft(*a), Rect(250.f, 70.f, 100.f, 30.f));
  // Lower alignment works per child: B is 60 high and starts at 100 - 60 = 40, while A is 30 high
  // and starts at 70.
  EXPECT_EQ(FromTopLeft(*b), Rect(350.f, 40.f, 50.f, 60.f));
  // B now takes the spare 250 on top of its preferred 50, giving 300. With no room left over, the
  // right alignment has nothing to shift and A moves to x = 0.
  b->gameObject()->GetComponent<Sized>()->flexible = 1.f;
  s.eng.Step(1.0 / 60.0);
  EXPECT_EQ(FromTopLeft(*a), Rect(0.f, 70.f, 100.f, 30.f));
  EXPECT_EQ(FromTopLeft(*b), Rect(100.f, 0.f, 300.f, 100.f)) << "flexible takes the room on both axes";
}

TEST(LayoutGroupTest, GridFillsRowsOfFittingColumns) {
  LayoutScene s({330.f, 500.f});
  auto* g = s.group->gameObject()->AddComponent<engine::GridLayoutGroup>();
  g->cellSize = {100.f, 50.f};
  g->spacing = {15.f, 10.f};
  g->padding = {0, 0, 5, 0};
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 5; ++i) kids.push_back(s.Child("Cell" + std::to_string(i), {10.f, 10.f}));
  s.eng.Step(1.0 / 60.0);
  // 330 holds two columns of 100 with 15 between (three need 330 + slack? 3*100+2*15 = 330).
  EXPECT_EQ(FromTopLeft(*kids[0]), Rect(0.f, 5.f, 100.f, 50.f));
  // The third cell still fits in the first row, since 3 * 100 + 2 * 15 is exactly 330; its x is 2
  // * (100 + 15) = 230. The fourth wraps to y = 5 + 50 + 10 = 65.
  EXPECT_EQ(FromTopLeft(*kids[2]), Rect(230.f, 5.f, 100.f, 50.f));
  EXPECT_EQ(FromTopLeft(*kids[3]), Rect(0.f, 65.f, 100.f, 50.f));
  // Five cells in three columns make two rows: top padding, two cell heights and one gap, 115 in
  // all.
  EXPECT_EQ(g->preferredHeight(), 5.f + 50.f * 2 + 10.f);
  // Two columns of 200 with a gap of 15 would need 415, more than the 330 there is, so the cells
  // stack singly, 110 apart.
  g->cellSize = {200.f, 100.f};
  s.eng.Step(1.0 / 60.0);
  EXPECT_EQ(FromTopLeft(*kids[4]), Rect(0.f, 5.f + 4 * 110.f, 200.f, 100.f)) << "one column now";
}

// Where the first, second and last of five 100 x 50 cells land in a 330 x 120 group, by start
// corner, start axis and constraint.
TEST(LayoutGroupTest, GridStartsAtItsCornerAlongItsAxisWithinItsConstraint) {
  using Grid = engine::GridLayoutGroup;
  struct Case {
    Grid::Corner corner;
    Grid::Axis axis;
    Grid::Constraint constraint;
    int count;
    Vector2 first, second, last;  // upper-left corners from the group's upper-left
  };
  // Flexible cases get three columns and two rows from the 330 x 120 group. The right-hand corners
  // start at x = 200, not 230, because the 300 wide block of cells stays at the group's left.
  // Fixed counts may run past the group, as in the single row whose last cell sits at x = 400, and
  // a column count of 0 behaves as 1.
  const Case cases[] = {
      {Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::Flexible, 2, {0, 0}, {100, 0}, {100, 50}},
      {Grid::Corner::UpperRight, Grid::Axis::Horizontal, Grid::Constraint::Flexible, 2, {200, 0}, {100, 0}, {100, 50}},
      {Grid::Corner::LowerLeft, Grid::Axis::Horizontal, Grid::Constraint::Flexible, 2, {0, 50}, {100, 50}, {100, 0}},
      {Grid::Corner::LowerRight, Grid::Axis::Horizontal, Grid::Constraint::Flexible, 2, {200, 50}, {100, 50}, {100, 0}},
      // Columns first: the 120 high group holds two rows.
      {Grid::Corner::UpperLeft, Grid::Axis::Vertical, Grid::Constraint::Flexible, 2, {0, 0}, {0, 50}, {200, 0}},
      {Grid::Corner::LowerRight, Grid::Axis::Vertical, Grid::Constraint::Flexible, 2, {200, 50}, {200, 0}, {0, 50}},
      {Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::FixedColumnCount, 2, {0, 0}, {100, 0}, {0, 100}},
      {Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::FixedRowCount, 1, {0, 0}, {100, 0}, {400, 0}},
      {Grid::Corner::UpperLeft, Grid::Axis::Vertical, Grid::Constraint::FixedColumnCount, 2, {0, 0}, {0, 50}, {100, 50}},
      {Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::FixedColumnCount, 0, {0, 0}, {0, 50}, {0, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "corner " << static_cast<int>(c.corner) << " axis " << static_cast<int>(c.axis)
                                    << " constraint " << static_cast<int>(c.constraint) << " count " << c.count);
    // A fresh engine and group for each case, so no child or setting carries over.
    LayoutScene s({330.f, 120.f});
    auto* g = s.group->gameObject()->AddComponent<Grid>();
    g->cellSize = {100.f, 50.f};
    g->startCorner = c.corner;
    g->startAxis = c.axis;
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(s.Child("Cell" + std::to_string(i), {10.f, 10.f}));
    s.eng.Step(1.0 / 60.0);
    EXPECT_EQ(FromTopLeft(*kids[0]), Rect(c.first.x, c.first.y, 100.f, 50.f));
    EXPECT_EQ(FromTopLeft(*kids[1]), Rect(c.second.x, c.second.y, 100.f, 50.f));
    EXPECT_EQ(FromTopLeft(*kids[4]), Rect(c.last.x, c.last.y, 100.f, 50.f));
  }
}

TEST(LayoutGroupTest, RebuildsOnlyWhenSomethingItReadsChanged) {
  LayoutScene s({300.f, 400.f});
  s.group->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  auto* a = s.Child("A", {50.f, 40.f}, {50.f, 40.f});
  s.Child("B", {50.f, 40.f}, {50.f, 40.f});
  auto& ui = engine::UiModule::Get();
  s.eng.Step(1.0 / 60.0);
  // The first frame's build is the baseline. Every later count is relative to it and cumulative,
  // so the order of the steps below matters.
  const auto built = ui.layoutRebuilds;
  s.eng.StepFrames(5);
  EXPECT_EQ(ui.layoutRebuilds, built) << "nothing changed";

  a->gameObject()->GetComponent<Sized>()->preferred = {50.f, 80.f};
  // Several frames are stepped, yet the count rises by one: a change triggers one rebuild, and
  // placing the children does not trigger another.
  s.eng.StepFrames(3);
  EXPECT_EQ(ui.layoutRebuilds, built + 1) << "a preferred size";
  auto* c = s.Child("C", {50.f, 40.f});
  s.eng.StepFrames(2);
  EXPECT_EQ(ui.layoutRebuilds, built + 2) << "a new child";
  c->gameObject()->SetActive(false);
  s.eng.StepFrames(2);
  EXPECT_EQ(ui.layoutRebuilds, built + 3) << "a child deactivated";
  c->SetAnchoredPosition({500.f, 500.f});
  s.eng.StepFrames(2);
  EXPECT_EQ(ui.layoutRebuilds, built + 3) << "an inactive child is not laid out";
  a->SetAnchoredPosition({500.f, 500.f});
  s.eng.Step(1.0 / 60.0);
  EXPECT_EQ(ui.layoutRebuilds, built + 4) << "a placed child moved away is put back";
  EXPECT_EQ(FromTopLeft(*a).position(), Vector2(0.f, 0.f));
}

TEST(LayoutGroupTest, NestedGroupsAndForcedImmediateRebuild) {
  LayoutScene s({300.f, 400.f});
  auto* outer = s.group->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  outer->childForceExpandHeight = false;
  auto* row = s.Child("Row", {10.f, 10.f});
  auto* h = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  h->childForceExpandWidth = false;
  h->childForceExpandHeight = false;
  for (const char* n : {"X", "Y"}) {
    // Created directly under the row, because the scene's Child helper parents to the outer group.
    auto* rt = uitest::Rt(engine::CreateUiObject(n, row));
    rt->gameObject()->AddComponent<Sized>()->preferred = {40.f, 70.f};
  }
  auto* below = s.Child("Below", {10.f, 10.f}, {10.f, 25.f});
  // No frame: forced.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*s.group);
  EXPECT_EQ(FromTopLeft(*row), Rect(0.f, 0.f, 300.f, 70.f)) << "the row asks for its children's height";
  EXPECT_EQ(FromTopLeft(*below), Rect(0.f, 70.f, 300.f, 25.f));
  EXPECT_EQ(FromTopLeft(*static_cast<RectTransform*>(row->GetChild(1))), Rect(40.f, 0.f, 40.f, 70.f));
}

TEST(LayoutGroupTest, ScreenPointToCanvasPosition) {
  engine::Engine eng;
  auto* canvas = uitest::MakeCanvas("Canvas");
  canvas->SetScaleFactor(2.f);
  // No frame has run yet, so the new scale is applied by hand before the first query.
  canvas->UpdatePlacement(true);
  auto* panel = uitest::Rt(uitest::MakeRect("Panel", canvas->transform(), {100.f, 100.f}, {50.f, 50.f}));
  Vector2 local;
  // Panel centre at canvas (100, 100) = screen (200, 200); 20 pixels right is 10 units.
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {220.f, 200.f}, nullptr, local));
  EXPECT_NEAR(local.x, 10.f, 1e-4f);
  EXPECT_NEAR(local.y, 0.f, 1e-4f);

  auto* camGo = engine::GameObject::Create("Cam");
  auto* cam = camGo->AddComponent<engine::Camera>();
  camGo->transform()->SetPosition({0.f, 0.f, -10.f});
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  // The canvas has to be placed for its camera before the query. The same screen point should give
  // the same local point in both modes; the tolerance is wider here because the point now goes
  // through the camera.
  eng.Step(1.0 / 60.0);
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {220.f, 200.f}, cam, local));
  EXPECT_NEAR(local.x, 10.f, 1e-2f);
  EXPECT_NEAR(local.y, 0.f, 1e-2f);
}

}  // namespace
