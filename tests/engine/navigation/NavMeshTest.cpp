/*
 * Checks path finding, point sampling and rebuilding of the navigation mesh. The mesh comes either
 * from box sources placed in the scene or from a baked file named by a surface, and the queries
 * reach it through static NavMesh calls, so an Engine has to exist first. Sources added or
 * destroyed show up in the next query without an explicit rebuild. Expected positions follow from
 * the box sizes, with tolerances because the mesh only approximates them.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/math/Matrix.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Engine.h"
#include "engine/navigation/NavMeshTestLevel.h"

using namespace engine;

namespace {

// The return value and the status are expected separately, because a partial path still counts as
// found.
struct PathCase {
  const char* name;
  Vector3 from, to;
  bool found;
  NavMeshPathStatus status;
};

class NavMeshPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(NavMeshPathTest, StatusAndCorners) {
  Engine eng;
  navtest::BuildLevel();
  const PathCase& c = GetParam();
  NavMeshPath path;
  EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, path), c.found);
  EXPECT_EQ(path.status(), c.status);
  if (c.status == NavMeshPathStatus::PathInvalid) {
    // An invalid path has no corners, so the front and back checks below must not run for it.
    EXPECT_TRUE(path.corners().empty());
    return;
  }
  ASSERT_GE(path.corners().size(), 2u);
  EXPECT_NEAR(path.corners().front().x, c.from.x, 0.3f);
  EXPECT_NEAR(path.corners().front().z, c.from.z, 0.3f);
  if (c.status == NavMeshPathStatus::PathComplete) {
    EXPECT_NEAR(path.corners().back().x, c.to.x, 0.3f);
    EXPECT_NEAR(path.corners().back().z, c.to.z, 0.3f);
  } else {
    // Stops on the near side of the gap, at the floor's edge closest to the island.
    EXPECT_LT(path.corners().back().x, 10.f);
    EXPECT_GT(path.corners().back().x, 8.f);
  }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Level, NavMeshPathTest,
    ::testing::Values(PathCase{"Straight", {-5, 0, 8}, {-5, 0, -8}, true, NavMeshPathStatus::PathComplete},
                      PathCase{"AroundWall", {-5, 0, -5}, {5, 0, -5}, true, NavMeshPathStatus::PathComplete},
                      PathCase{"ToIsland", {5, 0, 0}, {30, 0, 0}, true, NavMeshPathStatus::PathPartial},
                      PathCase{"EndOffMesh", {-5, 0, -5}, {0, 0, 60}, false, NavMeshPathStatus::PathInvalid},
                      PathCase{"StartOffMesh", {0, 0, 60}, {-5, 0, -5}, false, NavMeshPathStatus::PathInvalid}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshTest, PathAroundTheWallGoesThroughTheGap) {
  Engine eng;
  navtest::BuildLevel();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
  bool throughGap = false;
  // The wall ends at z = -2 + 16 / 2 = 6, so a path around it needs a corner beyond that.
  for (const Vector3& corner : path.corners()) throughGap |= corner.z > 6.f;
  EXPECT_TRUE(throughGap);
  // Up to the gap and back down on both sides: at least 2 x sqrt(5^2 + 11^2).
  EXPECT_GT(path.Length(), 24.f);
  // Two legs of sqrt(146) = 12.08 make 24.17, which leaves less than 4 units for the wall's
  // thickness and the clearance around it.
  EXPECT_LT(path.Length(), 28.f);
}

TEST(NavMeshTest, SamplePositionFindsTheFloorWithinReach) {
  Engine eng;
  navtest::BuildLevel();
  NavMeshHit hit;
  // The floor is 1.5 below the point: a reach of 2 finds it, a reach of 1 does not.
  ASSERT_TRUE(NavMesh::SamplePosition({2, 1.5f, 2}, hit, 2.f));
  EXPECT_NEAR(hit.position.y, 0.f, 0.15f);
  EXPECT_NEAR(hit.position.x, 2.f, 0.01f);
  EXPECT_NEAR(hit.distance, 1.5f, 0.15f);
  EXPECT_FALSE(NavMesh::SamplePosition({2, 1.5f, 2}, hit, 1.f));
  // The same hit was filled by the successful query above, so a failed query has to reset its
  // flag.
  EXPECT_FALSE(hit.hit);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 60}, hit, 5.f));
}

TEST(NavMeshTest, LevelChangesRebuildTheMesh) {
  Engine eng;
  auto* floor = navtest::AddBox("Floor", {0, -0.1f, 0}, {10, 0.2f, 10}, true);
  NavMeshHit hit;
  // Querying before the annex exists makes the later success proof that the mesh was rebuilt.
  EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 0}, hit, 1.f));
  navtest::AddBox("Annex", {20, -0.1f, 0}, {10, 0.2f, 10}, true);
  EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 0}, hit, 1.f));
  Object::DestroyImmediate(floor->gameObject());
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1.f));
}

TEST(NavMeshTest, BakedFileReplacesTheSources) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's directory.
  const fs::path root = fs::temp_directory_path() / ("gm_navmesh_baked-" + std::to_string(::getpid()));
  fs::create_directories(root / "NavMeshes");
  {
    // Confined to this block, so this engine is gone before the one under test starts.
    Engine builder;
    NavMeshGeometry geometry;
    // A scale without a translation leaves the square at the origin, far from the box at x = 50.
    geometry.AddBox(Matrix::Scale(Vector3(8, 0.2f, 8)), true);
    const auto bytes = NavMeshBuilder::Build(geometry, NavMeshSettings{});
    ASSERT_FALSE(bytes.empty());
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "NavMeshes/Square.navmesh", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  EngineConfig config;
  config.assetsRoot = root.string();
  Engine eng(config);
  navtest::AddBox("Elsewhere", {50, -0.1f, 0}, {10, 0.2f, 10}, true);  // ignored: the baked file wins
  auto* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
  surface->bakedFile = "NavMeshes/Square.navmesh";
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({1, 0, 1}, hit, 0.5f));
  EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 0}, hit, 0.5f));

  LogCapture cap;
  // The path leads out of the assets root, so loading fails.
  surface->bakedFile = "../outside.navmesh";
  EXPECT_FALSE(NavMesh::Rebuild());
  EXPECT_TRUE(cap.Contains("could not be loaded"));
  // After the failed rebuild the earlier mesh is no longer used, even where it had a floor.
  EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 1}, hit, 0.5f));
  fs::remove_all(root);
}

}  // namespace
