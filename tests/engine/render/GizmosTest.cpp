/*
 * Checks that gizmo calls are recorded in call order with the current colour. The record is static
 * and shared, so the test clears it before and after.
 */
#include <gtest/gtest.h>

#include "engine/render/Gizmos.h"

namespace {

TEST(GizmosTest, ToolBuildsRecordCallsWithTheCurrentColour) {
  engine::Gizmos::Clear();
  engine::Gizmos::SetColor(engine::Color::red());
  engine::Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
  engine::Gizmos::DrawWireSphere({0, 1, 0}, 2.f);
  engine::Gizmos::DrawCube({0, 0, 1}, {1, 1, 1});
  const auto& r = engine::Gizmos::Recorded();
  // Where gizmos are disabled, the calls above must have left nothing behind.
  if (!engine::Gizmos::Enabled()) {
    EXPECT_TRUE(r.empty());
    return;
  }
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].kind, engine::GizmoKind::Line);
  EXPECT_EQ(r[1].radius, 2.f);
  EXPECT_EQ(r[2].kind, engine::GizmoKind::Cube);
  EXPECT_EQ(r[2].color, engine::Color::red());
  engine::Gizmos::Clear();
  EXPECT_TRUE(engine::Gizmos::Recorded().empty());
}

}  // namespace
