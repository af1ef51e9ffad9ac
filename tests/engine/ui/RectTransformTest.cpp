/*
 * Pins down the arithmetic of RectTransform: how a rect follows from its parent's rect, anchors,
 * pivot and size delta, and how anchored position, local position and offsets convert into each
 * other. It also covers who is told of a size change, and layout from a scene file or a copy. Most
 * tests use tables of worked cases against a 400 x 200 panel, often changing the same objects from
 * case to case, so the order of the cases can matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ObjectFields.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Counts size callbacks and can answer one by widening its own object by 1, which tests the guard
// against re-entry. The cast in the handler needs the component to sit on an object with a
// RectTransform.
class SizeCounter : public engine::Behaviour {
  GM_OBJECT(SizeCounter, engine::Behaviour)
 public:
  int changes = 0;
  bool growOnChange = false;
  void OnRectTransformDimensionsChange() override {
    ++changes;
    if (growOnChange) {
      auto* rt = static_cast<RectTransform*>(transform());
      rt->SetSizeDelta(rt->sizeDelta() + Vector2(1.f, 0.f));
    }
  }
};
GM_REGISTER(SizeCounter, "Tests.RectSizeCounter") {}

// The cast is unchecked and relies on CreateUiObject giving its object a RectTransform. With no
// parent the result is a root, which lays out against the screen.
RectTransform* Ui(const std::string& name, engine::Transform* parent = nullptr) {
  return static_cast<RectTransform*>(engine::CreateUiObject(name, parent)->transform());
}

// The tolerance absorbs float rounding from the anchor and pivot products; the label says which
// table case failed.
void ExpectVec(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

void ExpectRect(const Rect& r, const Rect& e, const std::string& what) {
  ExpectVec(r.position(), e.position(), what + " position");
  ExpectVec(r.size(), e.size(), what + " size");
}

// A 400 x 200 panel centred on its origin: rect (-200, -100, 400, 200).
RectTransform* Panel() {
  RectTransform* p = Ui("Panel");
  p->SetSizeDelta({400.f, 200.f});
  return p;
}

TEST(RectTransformTest, IsARegisteredTransformWithDefaults) {
  engine::Engine eng;
  const engine::TypeInfo* type = engine::TypeRegistry::Find("RectTransform");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->IsA(engine::Transform::StaticType()));
  // The transform's type is passed at creation, so the object starts out with a RectTransform
  // instead of the plain kind. The dynamic_cast below proves it.
  auto* go = eng.NewGameObject("Made", eng.scenes().activeScene(), nullptr, &RectTransform::StaticType());
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  ASSERT_NE(rt, nullptr);
  ExpectVec(rt->anchorMin(), {0.5f, 0.5f}, "anchorMin");
  ExpectVec(rt->anchorMax(), {0.5f, 0.5f}, "anchorMax");
  ExpectVec(rt->pivot(), {0.5f, 0.5f}, "pivot");
  ExpectVec(rt->sizeDelta(), {100.f, 100.f}, "sizeDelta");
  ExpectRect(rt->rect(), {-50.f, -50.f, 100.f, 100.f}, "rect");
}

TEST(RectTransformTest, RectFollowsParentRectAnchorsPivotAndSize) {
  engine::Engine eng;
  RectTransform* parent = Panel();
  // Size is the anchor span times the parent's size, plus the size delta; the rect then starts at
  // minus pivot times size. For the partial anchors, width is 0.5 * 400 + 10 = 210 and height 0.5
  // * 200 - 20 = 80, and a pivot of (1, 0) puts the lower-left corner at (-210, 0).
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    Rect expected;
  } cases[] = {
      {"point centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.f, 100.f}, {-50.f, -50.f, 100.f, 100.f}},
      {"stretch both", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-20.f, -10.f}, {-190.f, -95.f, 380.f, 190.f}},
      {"stretch x, top-left pivot", {0.f, 0.5f}, {1.f, 0.5f}, {0.f, 1.f}, {0.f, 30.f}, {0.f, -30.f, 400.f, 30.f}},
      {"partial anchors", {0.25f, 0.f}, {0.75f, 0.5f}, {1.f, 0.f}, {10.f, -20.f}, {-210.f, 0.f, 210.f, 80.f}},
  };
  for (const auto& c : cases) {
    RectTransform* rt = Ui(c.name, parent);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    ExpectRect(rt->rect(), c.expected, c.name);
  }
}

TEST(RectTransformTest, RootsAndChildrenOfPlainTransformsLayOutAgainstTheScreen) {
  engine::Engine eng;
  engine::Screen::SetResolution(800, 600);
  auto* plain = engine::GameObject::Create("Plain");
  plain->transform()->SetLocalPosition({1000.f, 1000.f, 0.f});
  // A null parent and a plain one must give the same layout. The plain parent's offset of 1000
  // does not show, because the position checked is local to it.
  for (engine::Transform* parent : {static_cast<engine::Transform*>(nullptr), plain->transform()}) {
    RectTransform* canvas = Ui("Canvas", parent);
    canvas->SetAnchorMin({0.f, 0.f});
    canvas->SetAnchorMax({1.f, 1.f});
    canvas->SetSizeDelta({0.f, 0.f});
    canvas->SetAnchoredPosition({0.f, 0.f});
    ExpectRect(canvas->rect(), {-400.f, -300.f, 800.f, 600.f}, "canvas rect");
    ExpectVec(Vector2(canvas->localPosition()), {400.f, 300.f}, "canvas sits on the screen centre");
  }
}

// A window resized between laying out a screen-stretched root and its next layout change (a
// hidden canvas placed when first shown): its corner children stay on their anchors, in the
// root itself and in a copy made from it after the resize.
TEST(RectTransformTest, ARootsChildrenFollowAScreenResizeAtItsNextLayout) {
  engine::Engine eng;
  engine::Screen::SetResolution(1080, 1920);
  RectTransform* root = Ui("Root");
  root->SetAnchorMin({0.f, 0.f});
  root->SetAnchorMax({1.f, 1.f});
  root->SetSizeDelta({0.f, 0.f});
  RectTransform* corner = Ui("Corner", root);
  corner->SetAnchorMin({1.f, 1.f});
  corner->SetAnchorMax({1.f, 1.f});
  corner->SetAnchoredPosition({-50.f, -40.f});
  // The resize falls between layouts: the corner was placed against 1080 x 1920, and nothing on
  // the root has been set since. The copy is made in that state on purpose, so it has to carry
  // over the anchored position rather than one worked out again from the new screen size.
  engine::Screen::SetResolution(600, 2000);
  auto* copy = dynamic_cast<RectTransform*>(engine::Instantiate(*root->gameObject())->transform());
  ASSERT_TRUE(copy);
  for (RectTransform* r : {root, copy}) {
    // The canvas's placement: fixed anchors and a size of its own.
    r->SetAnchorMin({0.f, 0.f});
    r->SetAnchorMax({0.f, 0.f});
    r->SetSizeDelta({700.f, 2100.f});
    RectTransform* c = dynamic_cast<RectTransform*>(r->Find("Corner"));
    ASSERT_TRUE(c);
    // The root's rect now runs to (350, 1050) from its centred pivot, so the corner's local
    // position is (350 - 50, 1050 - 40) = (300, 1010).
    ExpectVec(c->anchoredPosition(), {-50.f, -40.f}, r == root ? "root's corner" : "copy's corner");
    ExpectVec(Vector2(c->localPosition()), {300.f, 1010.f}, "corner sits at the new upper right");
  }
}

TEST(RectTransformTest, AnchoredPositionAndLocalPositionAgree) {
  engine::Engine eng;
  RectTransform* parent = Panel();  // rect (-200, -100, 400, 200)
  // Anchored position is measured from a reference point that lies between the two anchors, at the
  // fraction given by the pivot. With stretched anchors and pivot (1, 0.5) that point is the
  // middle of the parent's right edge, (200, 0), so an anchored (3, 4) reads as local (203, 4).
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored;
    Vector2 local;
  } cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.f, 20.f}, {10.f, 20.f}},
      {"lower-left corner", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {5.f, 5.f}, {-195.f, -95.f}},
      {"upper-right corner", {1.f, 1.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-10.f, -10.f}, {190.f, 90.f}},
      {"stretch, lower-left pivot", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}, {-200.f, -100.f}},
      {"stretch, right pivot", {0.f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}, {3.f, 4.f}, {203.f, 4.f}},
  };
  for (const auto& c : cases) {
    RectTransform* rt = Ui(c.name, parent);
    // The depth is set first to show that the 2D setters below leave z alone.
    rt->SetLocalPosition({0.f, 0.f, 7.f});
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchored);
    ExpectVec(Vector2(rt->localPosition()), c.local, std::string(c.name) + " local from anchored");
    EXPECT_FLOAT_EQ(rt->localPosition().z, 7.f) << c.name;
    // And back: a direct move of localPosition reads as the matching anchoredPosition.
    rt->SetLocalPosition({c.local.x + 11.f, c.local.y - 3.f, 7.f});
    ExpectVec(rt->anchoredPosition(), c.anchored + Vector2(11.f, -3.f), std::string(c.name) + " anchored from local");
  }
}

TEST(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheParentRectChanges) {
  engine::Engine eng;
  RectTransform* parent = Panel();
  RectTransform* corner = Ui("Corner", parent);
  corner->SetAnchorMin({1.f, 0.f});
  corner->SetAnchorMax({1.f, 0.f});
  corner->SetAnchoredPosition({-8.f, 6.f});
  RectTransform* fill = Ui("Fill", parent);
  fill->SetAnchorMin({0.f, 0.f});
  fill->SetAnchorMax({1.f, 1.f});
  fill->SetSizeDelta({-10.f, -10.f});
  fill->SetPivot({0.f, 0.f});
  fill->SetAnchoredPosition({5.f, 5.f});
  // Inner hangs from Fill, not from the panel, so a change has to pass through two levels to reach
  // it.
  RectTransform* inner = Ui("Inner", fill);  // top-right corner of Fill
  inner->SetAnchorMin({1.f, 1.f});
  inner->SetAnchorMax({1.f, 1.f});
  inner->SetAnchoredPosition({0.f, 0.f});

  // Changes build on each other: the pivot case starts from the 600 x 100 panel left by the
  // resize. After the resize, the lower-right corner is (300, -50), and adding (-8, 6) gives (292,
  // -44). Once the pivot is at the lower left, that same corner reads (600, 0), giving (592, 6).
  // Inner stays at Fill's upper right, (590, 90), both times because Fill's size and pivot do not
  // change.
  struct Case {
    const char* name;
    void (*change)(RectTransform&);
    Vector2 cornerLocal, fillLocal, innerLocal;
  } cases[] = {
      // Parent rect (-300, -50, 600, 100): Fill (5, 5) from the lower left, 590 x 90.
      {"resize", [](RectTransform& p) { p.SetSizeDelta({600.f, 100.f}); }, {292.f, -44.f}, {-295.f, -45.f}, {590.f, 90.f}},
      // Parent rect (0, 0, 600, 100): same sizes, the origin now on the lower left.
      {"pivot", [](RectTransform& p) { p.SetPivot({0.f, 0.f}); }, {592.f, 6.f}, {5.f, 5.f}, {590.f, 90.f}},
  };
  for (const auto& c : cases) {
    c.change(*parent);
    ExpectVec(corner->anchoredPosition(), {-8.f, 6.f}, std::string(c.name) + " corner anchored");
    ExpectVec(Vector2(corner->localPosition()), c.cornerLocal, std::string(c.name) + " corner local");
    ExpectVec(fill->anchoredPosition(), {5.f, 5.f}, std::string(c.name) + " fill anchored");
    ExpectVec(Vector2(fill->localPosition()), c.fillLocal, std::string(c.name) + " fill local");
    ExpectVec(Vector2(inner->localPosition()), c.innerLocal, std::string(c.name) + " inner local");
  }
}

TEST(RectTransformTest, OffsetsReadAndWriteTheCornersAgainstTheAnchors) {
  engine::Engine eng;
  RectTransform* parent = Panel();
  // The lower offset is the anchored position minus pivot times size, and the upper one adds the
  // size to that. For the top-left pivot case, (10, -10) - (0, 1) * (100, 40) = (10, -50), and
  // adding (100, 40) gives (110, -10).
  struct Case {
    const char* name;
    Vector2 pivot, anchored, size;
    Vector2 offsetMin, offsetMax;
    Vector2 newMin, newMax;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f}, {-50.f, -50.f}, {50.f, 50.f}, {-60.f, -40.f}, {70.f, 40.f}},
      {"top-left pivot", {0.f, 1.f}, {10.f, -10.f}, {100.f, 40.f}, {10.f, -50.f}, {110.f, -10.f}, {0.f, 0.f}, {30.f, 20.f}},
  };
  for (const auto& c : cases) {
    RectTransform* rt = Ui(c.name, parent);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.size);
    rt->SetAnchoredPosition(c.anchored);
    ExpectVec(rt->offsetMin(), c.offsetMin, std::string(c.name) + " offsetMin");
    ExpectVec(rt->offsetMax(), c.offsetMax, std::string(c.name) + " offsetMax");

    // Writing one offset must leave the opposite corner where it is, so the setter has to change
    // both the size and the anchored position.
    rt->SetOffsetMin(c.newMin);
    ExpectVec(rt->offsetMin(), c.newMin, std::string(c.name) + " offsetMin set");
    ExpectVec(rt->offsetMax(), c.offsetMax, std::string(c.name) + " offsetMax kept");
    rt->SetOffsetMax(c.newMax);
    ExpectVec(rt->offsetMin(), c.newMin, std::string(c.name) + " offsetMin kept");
    ExpectVec(rt->offsetMax(), c.newMax, std::string(c.name) + " offsetMax set");
    ExpectVec(rt->sizeDelta(), c.newMax - c.newMin, std::string(c.name) + " size from offsets");
    // Point anchors: the rect spans exactly the offsets around the anchor point.
    ExpectVec(Vector2(rt->localPosition()) + rt->rect().min(), c.newMin, std::string(c.name) + " rect min");
  }
  // Stretched: offsets are the insets from the parent's edges.
  RectTransform* inset = Ui("Inset", parent);
  inset->SetAnchorMin({0.f, 0.f});
  inset->SetAnchorMax({1.f, 1.f});
  inset->SetOffsetMin({10.f, 20.f});
  // Insets at the upper right are negative. The width is 400 - 10 - 30 = 360 and the height 200 -
  // 20 - 40 = 140, with the lower-left corner at (-200 + 10, -100 + 20) = (-190, -80).
  inset->SetOffsetMax({-30.f, -40.f});
  ExpectRect(inset->rect(), {-180.f, -70.f, 360.f, 140.f}, "inset rect");
  ExpectVec(Vector2(inset->localPosition()) + inset->rect().min(), {-190.f, -80.f}, "inset lower left in parent");
}

TEST(RectTransformTest, SizeChangesAreReportedOncePerObject) {
  engine::Engine eng;
  RectTransform* parent = Panel();
  RectTransform* stretch = Ui("Stretch", parent);
  stretch->SetAnchorMin({0.f, 0.f});
  stretch->SetAnchorMax({1.f, 1.f});
  RectTransform* deep = Ui("Deep", stretch);
  // Deep stretches along x only, so it should hear of width changes above it but not of height
  // changes.
  deep->SetAnchorMin({0.f, 0.f});
  deep->SetAnchorMax({1.f, 0.f});
  RectTransform* point = Ui("Point", parent);
  // Order matters: the checks below read the counters by index as parent, stretch, deep, point.
  SizeCounter* counters[] = {parent->gameObject()->AddComponent<SizeCounter>(),
                             stretch->gameObject()->AddComponent<SizeCounter>(),
                             deep->gameObject()->AddComponent<SizeCounter>(),
                             point->gameObject()->AddComponent<SizeCounter>()};
  RectTransform* other = Ui("Other");
  other->SetSizeDelta({50.f, 50.f});

  // Each case starts from the state the last one left. "Same size again" is a no-op only because
  // the height case already set 500 x 250. Moves and pivot changes count as nothing, since they
  // leave every size as it was.
  struct Case {
    const char* name;
    void (*change)(RectTransform& parent, RectTransform& stretch, RectTransform& other);
    int parent, stretch, deep, point;
  } cases[] = {
      {"parent width", [](RectTransform& p, RectTransform&, RectTransform&) { p.SetSizeDelta({500.f, 200.f}); }, 1, 1, 1, 0},
      {"parent height only", [](RectTransform& p, RectTransform&, RectTransform&) { p.SetSizeDelta({500.f, 250.f}); }, 1, 1, 0, 0},
      {"parent moves", [](RectTransform& p, RectTransform&, RectTransform&) { p.SetAnchoredPosition({30.f, 30.f}); }, 0, 0, 0, 0},
      {"parent pivot", [](RectTransform& p, RectTransform&, RectTransform&) { p.SetPivot({0.f, 1.f}); }, 0, 0, 0, 0},
      {"same size again", [](RectTransform& p, RectTransform&, RectTransform&) { p.SetSizeDelta({500.f, 250.f}); }, 0, 0, 0, 0},
      {"reparented", [](RectTransform&, RectTransform& s, RectTransform& o) { s.SetParent(&o, false); }, 0, 1, 1, 0},
  };
  for (const auto& c : cases) {
    // Counts are cleared before each change, so callbacks from setup or from earlier cases do not
    // add up.
    for (auto* k : counters) k->changes = 0;
    c.change(*parent, *stretch, *other);
    EXPECT_EQ(counters[0]->changes, c.parent) << c.name;
    EXPECT_EQ(counters[1]->changes, c.stretch) << c.name;
    EXPECT_EQ(counters[2]->changes, c.deep) << c.name;
    EXPECT_EQ(counters[3]->changes, c.point) << c.name;
  }
  // Stretched over Other (50 x 50) plus its own default 100 x 100 size delta.
  ExpectRect(stretch->rect(), {-75.f, -75.f, 150.f, 150.f}, "stretch under Other");

  // A handler that resizes its own object is not called back for its own change.
  counters[3]->growOnChange = true;
  counters[3]->changes = 0;
  point->SetSizeDelta({10.f, 10.f});
  EXPECT_EQ(counters[3]->changes, 1);
  ExpectVec(point->sizeDelta(), {11.f, 10.f}, "handler's resize applied");
}

// Gives each test a scratch data folder, removed again by the destructor. The process id in its
// name keeps test processes running at the same time out of each other's files.
class RectTransformSceneTest : public ::testing::Test {
 protected:
  RectTransformSceneTest()
      : root(std::filesystem::temp_directory_path() / ("gm-rect-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root / "Scenes");
  }
  ~RectTransformSceneTest() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(RectTransformSceneTest, SceneFileBuildsTheLayoutWhateverTheKeyOrder) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the engine reads it. Bar lists its position and size ahead of its pivot and anchors on
  // purpose: applying the keys one by one as they come must not shift the values already read.
  std::ofstream(root / "Scenes/Ui.json") << R"({"type": "Scene", "objects": [
    {"name": "Canvas", "transform": {"type": "RectTransform",
       "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0},
       "anchoredPosition": {"x": 0, "y": 0}},
     "children": [
       {"name": "Bar", "transform": {"type": "RectTransform", "position": {"z": 3},
          "anchoredPosition": {"x": 0, "y": -20}, "sizeDelta": {"x": -40, "y": 80},
          "pivot": {"x": 0.5, "y": 1}, "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1}}},
       {"name": "Plain"}
     ]}
  ]})";
  engine::Engine eng(engine::EngineConfig{0.02, root.string()});
  // Set before loading, because the canvas is a root stretched over the screen and takes its size
  // from it.
  engine::Screen::SetResolution(800, 600);
  eng.scenes().LoadScene("Scenes/Ui");
  auto* canvas = dynamic_cast<RectTransform*>(engine::GameObject::Find("Canvas")->transform());
  auto* bar = dynamic_cast<RectTransform*>(engine::GameObject::Find("Bar")->transform());
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(bar, nullptr);
  // An object with no transform entry gets a plain transform, even under a parent that has a
  // RectTransform.
  EXPECT_EQ(dynamic_cast<RectTransform*>(engine::GameObject::Find("Plain")->transform()), nullptr);

  ExpectRect(canvas->rect(), {-400.f, -300.f, 800.f, 600.f}, "canvas");
  ExpectVec(bar->anchorMin(), {0.f, 1.f}, "bar anchorMin");
  ExpectVec(bar->anchorMax(), {1.f, 1.f}, "bar anchorMax");
  ExpectVec(bar->pivot(), {0.5f, 1.f}, "bar pivot");
  ExpectVec(bar->sizeDelta(), {-40.f, 80.f}, "bar sizeDelta");
  ExpectVec(bar->anchoredPosition(), {0.f, -20.f}, "bar anchoredPosition");
  // The canvas's top edge is at y = 300 from its centre, and the pivot at Bar's top hangs 20 below
  // that, at 280. Bar's width is 800 - 40 = 760, so its rect starts at x = -380.
  ExpectVec(Vector2(bar->localPosition()), {0.f, 280.f}, "bar hangs 20 below the top");
  EXPECT_FLOAT_EQ(bar->localPosition().z, 3.f);
  ExpectRect(bar->rect(), {-380.f, -80.f, 760.f, 80.f}, "bar");

  // Writing the fields back must give the values from the file, not the local position or the
  // computed 760 wide rect.
  const engine::Json fields = engine::WriteObjectFields(*bar);
  EXPECT_EQ(fields["anchoredPosition"], (engine::Json{{"x", 0.f}, {"y", -20.f}}));
  EXPECT_EQ(fields["sizeDelta"], (engine::Json{{"x", -40.f}, {"y", 80.f}}));

  // A copy under the same parent lays out the same.
  auto* copy = dynamic_cast<RectTransform*>(engine::Instantiate(*bar->gameObject(), canvas)->transform());
  ASSERT_NE(copy, nullptr);
  ExpectVec(copy->anchoredPosition(), bar->anchoredPosition(), "copy anchoredPosition");
  ExpectVec(copy->pivot(), bar->pivot(), "copy pivot");
  ExpectRect(copy->rect(), bar->rect(), "copy rect");
}

}  // namespace
