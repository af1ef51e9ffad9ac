/*
 * Moves an object by known amounts and checks the velocity measured from it and the line drawn for
 * it. The line starts hidden and shows after the V key.
 */
#include "devtools/Capture/VectorVisualizer.h"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::Vector::VectorVisualizer;

TEST(VectorVisualizerTest, DrawsTheMeasuredVelocityWhenToggledOn) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Mover");
  auto* line = go->AddComponent<engine::LineRenderer>();
  auto* viz = go->AddComponent<VectorVisualizer>();
  viz->_onPhysicsStep = false;
  viz->_multiplyFactor = 0.5f;
  eng.Step(0.1);
  EXPECT_FALSE(line->enabled());
  engine::ScriptedInput::Get().KeyPress(engine::KeyCode::V);
  for (int i = 1; i <= 3; ++i) {
    go->transform()->SetPosition({static_cast<float>(i), 0.f, 0.f});
    eng.Step(0.1);
  }
  EXPECT_TRUE(viz->IsShowing);
  EXPECT_TRUE(line->enabled());
  EXPECT_NEAR(viz->lastVelocity().x, 10.f, 1e-3f);
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_NEAR(line->positions()[1].x - line->positions()[0].x, 5.f, 1e-3f);
}

}  // namespace
