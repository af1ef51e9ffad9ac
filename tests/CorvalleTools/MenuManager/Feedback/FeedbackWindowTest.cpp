// The feedback overlay as the window draws it, on a virtual display: a gain pop-up rising
// and metal icons flying to a counter corner, from the game's own templates and data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/images/Texture2D.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

namespace {

using namespace engine;
using CorvalleTools::Menus::UiFeedback;

// Pixel tallies of one screenshot, sorted by colour alone: anything drawn in a matching colour
// counts, wherever it is.
struct Counts {
  int gold = 0;   // the pop-up's text colour
  int metal = 0;  // the icon's steel grey
};

class FeedbackWindow : public gmtest::WindowTest {
 protected:
  // A failed screenshot records a test failure and returns zero counts, so the test goes on to its
  // later checks.
  Counts Shot(const std::string& name) {
    Texture2D shot;
    Counts counts;
    const auto taken = Shoot("feedback-" + name, shot);
    EXPECT_TRUE(taken);
    if (!taken) return counts;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const Color c = shot.GetPixel(x, y);
        // Red must be high, green middling and blue low: (1, 0.85, 0.3) counts, while white fails
        // on both green and blue.
        if (c.r > 0.9f && c.g > 0.75f && c.g < 0.95f && c.b < 0.45f) ++counts.gold;
        // Each channel may be off by just under 0.05, which leaves out strongly blended edge
        // pixels.
        if (std::abs(c.r - 0.69f) < 0.05f && std::abs(c.g - 0.73f) < 0.05f && std::abs(c.b - 0.78f) < 0.05f) ++counts.metal;
      }
    return counts;
  }
};

TEST_F(FeedbackWindow, GainPopUpAndMetalFlightsShowAboveTheGame) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  // Far from both colour ranges: its red of 0.2 is below gold's 0.9 and 0.49 away from the steel
  // grey's 0.69, so the empty background adds to neither count.
  camera->backgroundColor = Color(0.2f, 0.22f, 0.26f, 1.f);
  auto* templ = eng.assets().Load<GameObject>("Templates/Menus/UiFeedback");
  ASSERT_NE(templ, nullptr);
  UiFeedback* overlay = Instantiate(*templ)->GetComponent<UiFeedback>();
  ASSERT_NE(overlay, nullptr);
  RunFrames(5);
  const Counts before = Shot("before");

  auto* from = static_cast<RectTransform*>(CreateUiObject("From", overlay->transform())->transform());
  auto* to = static_cast<RectTransform*>(CreateUiObject("To", overlay->transform())->transform());
  // Taking off half the overlay's size moves the origin from a corner to the centre. On an 800 by
  // 600 overlay, a point at (400, 180) becomes (0, -120).
  from->SetAnchoredPosition(overlay->GetPositionFromViewport({0.5f, 0.3f}) - overlay->Size() * 0.5f);
  to->SetAnchoredPosition(overlay->GetPositionFromViewport({0.85f, 0.95f}) - overlay->Size() * 0.5f);
  ASSERT_NE(overlay->Text.PlayFromViewport({0.5f, 0.5f}, "+25 <sprite index=0>"), nullptr);
  overlay->Collect.Play(505.f, *from, *to);
  RunFrames(20);
  const Counts during = Shot("during");
  // Long enough for the pop-up and the icons to finish; the last check confirms that no object is
  // still moving.
  RunFrames(150);
  const Counts after = Shot("after");

  EXPECT_EQ(before.gold, 0);
  EXPECT_GT(during.gold, 200) << "the pop-up's text";
  // Measured against the first shot, not against zero, so grey pixels that were there before the
  // flights don't count as icons.
  EXPECT_GT(during.metal, before.metal + 200) << "icons in flight";
  EXPECT_EQ(after.gold, 0);
  EXPECT_EQ(after.metal, before.metal);
  EXPECT_EQ(overlay->MovingObjects(), 0u);
}

}  // namespace
