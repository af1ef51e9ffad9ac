/*
 * Checks what a nested canvas answers about the canvases above it while the hierarchy changes. The
 * first test runs a table of steps on one scene; each step starts from the state the last one
 * left, so the order of the rows matters. The second switches the parent canvas's whole object off
 * and on instead of the component.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::Canvas;
using engine::GameObject;

// A canvas's enclosing and root canvases are kept between calls: every change of the
// hierarchy above it must show in the next answer.
TEST(CanvasNestingTest, RootFollowsEveryChangeAbove) {
  engine::Engine eng;
  Canvas* outer = uitest::MakeCanvas("Outer");
  GameObject* middle = uitest::MakeRect("Middle", outer->transform(), {0, 0}, {10, 10});
  Canvas* inner = uitest::MakeCanvas("Inner", 0, middle->transform());
  Canvas* other = uitest::MakeCanvas("Other");

  struct Step {
    const char* what;
    void (*change)(Canvas* outer, GameObject* middle, Canvas* inner, Canvas* other);
    bool innerIsRoot;
    int root;  // 0 outer, 1 inner, 2 other
  } steps[] = {
      {"nested", [](Canvas*, GameObject*, Canvas*, Canvas*) {}, false, 0},
      {"asked again", [](Canvas*, GameObject*, Canvas*, Canvas*) {}, false, 0},
      {"outer disabled", [](Canvas* o, GameObject*, Canvas*, Canvas*) { o->SetEnabled(false); }, true, 1},
      {"outer enabled", [](Canvas* o, GameObject*, Canvas*, Canvas*) { o->SetEnabled(true); }, false, 0},
      {"moved under other",
       [](Canvas*, GameObject* m, Canvas*, Canvas* x) { m->transform()->SetParent(x->transform(), false); }, false, 2},
      {"other's object off and on",
       [](Canvas*, GameObject*, Canvas*, Canvas* x) {
         // Both switches happen before the next question, so the answer must be right after an off
         // and on that no query saw.
         x->gameObject()->SetActive(false);
         x->gameObject()->SetActive(true);
       },
       false, 2},
      {"moved to the top", [](Canvas*, GameObject* m, Canvas*, Canvas*) { m->transform()->SetParent(nullptr, false); },
       true, 1},
      {"a canvas added above",
       [](Canvas*, GameObject* m, Canvas*, Canvas*) { m->AddComponent<Canvas>(); }, false, -1},
  };
  for (const auto& s : steps) {
    s.change(outer, middle, inner, other);
    EXPECT_EQ(inner->isRootCanvas(), s.innerIsRoot) << s.what;
    // The canvas on middle does not exist until the last step adds it, so the table marks it with
    // -1 and it is looked up here.
    Canvas* want = s.root == 0 ? outer : s.root == 1 ? inner : s.root == 2 ? other : middle->GetComponent<Canvas>();
    EXPECT_EQ(inner->rootCanvas(), want) << s.what;
    // The search includes the transform it starts from: in the last step middle has no parent, and
    // its own canvas is the answer.
    EXPECT_EQ(Canvas::EnclosingCanvas(*middle->transform()) == nullptr, s.innerIsRoot) << s.what;
  }
  // Middle is at the top by now, so without its canvas nothing encloses inner.
  engine::Object::DestroyImmediate(middle->GetComponent<Canvas>());
  EXPECT_TRUE(inner->isRootCanvas());
  EXPECT_EQ(inner->rootCanvas(), inner);
}

// Objects switched off under a canvas, before its own disable runs, are seen at once.
TEST(CanvasNestingTest, DeactivatedAncestorIsNoLongerTheRoot) {
  engine::Engine eng;
  Canvas* outer = uitest::MakeCanvas("Outer");
  Canvas* inner = uitest::MakeCanvas("Inner", 0, outer->transform());
  // Asking first matters: a kept answer must exist before the deactivation can prove it stale.
  ASSERT_EQ(inner->rootCanvas(), outer);
  outer->gameObject()->SetActive(false);
  EXPECT_TRUE(inner->isRootCanvas());
  outer->gameObject()->SetActive(true);
  EXPECT_EQ(inner->rootCanvas(), outer);
}

}  // namespace
