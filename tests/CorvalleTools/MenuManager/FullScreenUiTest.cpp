// Right before its camera renders, the full-screen layout copies the canvas rectangle.
#include <gtest/gtest.h>

#include "CorvalleTools/MenuManager/Curtain/FullScreenUi.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace {

using CorvalleTools::Menus::FullScreenUi;

// The cast is unchecked, so it holds only for objects whose transform is a RectTransform, as with
// those made by CreateUiObject here.
engine::RectTransform* Rect(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

struct FullScreenWorld {
  // The first member, so the engine is running before the constructor body fetches the modules and
  // builds the canvas.
  engine::Engine eng;
  engine::RectTransform* canvas = nullptr;
  FullScreenWorld() {
    engine::UiModule::Get();
    engine::RenderModule::Get();
    engine::GameObject* c = engine::CreateUiObject("Canvas");
    c->AddComponent<engine::Canvas>();
    canvas = Rect(c);
  }
  // A small rect off the canvas's centre under it, with the layout and maybe a camera.
  engine::RectTransform* Add(bool withCamera) {
    engine::GameObject* go = engine::CreateUiObject("Full", canvas->transform());
    // Neither the size nor the offset matches the canvas, so a copy of its rectangle shows up in
    // both.
    Rect(go)->SetSizeDelta({10.f, 10.f});
    Rect(go)->SetAnchoredPosition({300.f, 200.f});
    // The camera goes on before the layout, so the layout can find it however early it looks.
    if (withCamera) go->AddComponent<engine::Camera>();
    go->AddComponent<FullScreenUi>();
    return Rect(go);
  }
};

TEST(FullScreenUiTest, BesideARenderingCameraItTakesTheCanvasPositionAndSize) {
  FullScreenWorld w;
  engine::RectTransform* full = w.Add(true);
  // One frame is enough: the camera renders in it, and the copy is made just before that.
  w.eng.Step(0.02);
  EXPECT_EQ(full->sizeDelta(), w.canvas->sizeDelta());
  // Guards the check above, which would also pass without any copy if the canvas itself were 10 by
  // 10.
  EXPECT_NE(full->sizeDelta(), engine::Vector2(10.f, 10.f));
  // World positions are compared, because anchored positions are relative to different parents.
  const engine::Vector3 d = full->position() - w.canvas->position();
  EXPECT_NEAR(d.x, 0.f, 1e-3f);
  EXPECT_NEAR(d.y, 0.f, 1e-3f);
}

TEST(FullScreenUiTest, WithoutACameraOrWithItsCameraOffNothingMoves) {
  FullScreenWorld w;
  engine::RectTransform* alone = w.Add(false);
  engine::RectTransform* off = w.Add(true);
  // Switched off before the first step, so this camera never renders and its layout gets no moment
  // to copy in.
  off->gameObject()->GetComponent<engine::Camera>()->SetEnabled(false);
  w.eng.Step(0.02);
  EXPECT_EQ(alone->sizeDelta(), engine::Vector2(10.f, 10.f));
  EXPECT_EQ(alone->anchoredPosition(), engine::Vector2(300.f, 200.f));
  EXPECT_EQ(off->sizeDelta(), engine::Vector2(10.f, 10.f));
}

}  // namespace
