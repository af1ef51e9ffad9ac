/*
 * Checks the RectTransformX edge setters on a child of a 400 by 200 panel. One test sets a single
 * edge and reads back both offsets, the other sets all four and reads the resulting rect. Both
 * anchor the child to the panel's corners, so that an offset is the distance from the panel's
 * edge.
 */
#include <gtest/gtest.h>

#include "core/RectTransformX.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

using CorvalleTools::Core::RectTransformX;
using engine::RectTransform;
using engine::Vector2;

TEST(RectTransformXTest, EdgesSetOneOffsetComponentAndKeepTheRest) {
  engine::Engine eng;
  auto* parent = static_cast<RectTransform*>(engine::CreateUiObject("Panel")->transform());
  parent->SetSizeDelta({400.f, 200.f});
  // Left and bottom go straight into offsetMin, right and top are negated into offsetMax, so a
  // positive value moves the edge inwards: right 15 gives offsetMax.x = -15.
  struct Case {
    const char* name;
    void (*set)(RectTransform&, float);
    float value;
    Vector2 offsetMin, offsetMax;
  } cases[] = {
      {"left", &RectTransformX::SetLeft, 12.f, {12.f, 0.f}, {0.f, 0.f}},
      {"bottom", &RectTransformX::SetBottom, 7.f, {0.f, 7.f}, {0.f, 0.f}},
      {"right", &RectTransformX::SetRight, 15.f, {0.f, 0.f}, {-15.f, 0.f}},
      {"top", &RectTransformX::SetTop, 30.f, {0.f, 0.f}, {0.f, -30.f}},
  };
  for (const auto& c : cases) {
    auto* rt = static_cast<RectTransform*>(engine::CreateUiObject(c.name, parent)->transform());
    rt->SetAnchorMin({0.f, 0.f});
    rt->SetAnchorMax({1.f, 1.f});
    rt->SetOffsetMin({0.f, 0.f});
    rt->SetOffsetMax({0.f, 0.f});
    c.set(*rt, c.value);
    EXPECT_FLOAT_EQ(rt->offsetMin().x, c.offsetMin.x) << c.name;
    EXPECT_FLOAT_EQ(rt->offsetMin().y, c.offsetMin.y) << c.name;
    EXPECT_FLOAT_EQ(rt->offsetMax().x, c.offsetMax.x) << c.name;
    EXPECT_FLOAT_EQ(rt->offsetMax().y, c.offsetMax.y) << c.name;
  }
}

TEST(RectTransformXTest, AllFourEdgesInsetAStretchedRect) {
  engine::Engine eng;
  auto* parent = static_cast<RectTransform*>(engine::CreateUiObject("Panel")->transform());
  parent->SetSizeDelta({400.f, 200.f});
  auto* rt = static_cast<RectTransform*>(engine::CreateUiObject("Inset", parent)->transform());
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({1.f, 1.f});
  // The four setters cover all components of both offsets, so none needs clearing first.
  RectTransformX::SetLeft(*rt, 10.f);
  RectTransformX::SetRight(*rt, 20.f);
  RectTransformX::SetTop(*rt, 30.f);
  RectTransformX::SetBottom(*rt, 40.f);
  // The insets come off the panel's size: 400 - 10 - 20 = 370 and 200 - 30 - 40 = 130.
  const engine::Rect r = rt->rect();
  EXPECT_FLOAT_EQ(r.width, 370.f);
  EXPECT_FLOAT_EQ(r.height, 130.f);
  // Lower-left corner in the parent's space: parent rect starts at (-200, -100).
  EXPECT_FLOAT_EQ(rt->localPosition().x + r.x, -190.f);
  EXPECT_FLOAT_EQ(rt->localPosition().y + r.y, -60.f);
}

}  // namespace
