/*
 * Checks that a disc's kept geometry is rebuilt when a shape field changes and not otherwise,
 * while the vertices handed out still match a fresh outline placed by the matrix. A table of steps
 * edits one disc in turn. After a step, the mesher's output is compared vertex by vertex with a
 * list computed afresh, and the disc's build counter with the expected total.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Disc.h"
#include "engine/render/ShapeMesher.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace engine;

// What the mesher gave before geometry was kept: the outline placed by the matrix.
std::vector<DrawVertex> Expected(const Disc& d, const Matrix4x4& model) {
  std::vector<DrawVertex> v;
  ShapeMesher::DiscOutline(v, d.type, d.radius, d.thickness, d.angRadiansStart, d.angRadiansEnd, Color32(d.color));
  for (auto& p : v) p.position = Matrix::MultiplyPoint3x4(model, p.position);
  return v;
}

// A size mismatch ends this helper before the loop can index past the shorter list, but the caller
// still goes on to its build count check.
void ExpectSame(const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b, const char* what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position) << what << " " << i;
    EXPECT_EQ(a[i].uv, b[i].uv) << what << " " << i;
    EXPECT_EQ(a[i].color, b[i].color) << what << " " << i;
  }
}

TEST(DiscGeometryTest, RebuiltOnlyWhenTheShapeChanges) {
  Engine eng;
  auto* disc = GameObject::Create("Zone")->AddComponent<Disc>();
  disc->type = DiscType::Ring;
  disc->thickness = 0.2f;
  // The steps share one disc and builds is a running total, so order matters: the move keeps it at
  // 1, and the radius change makes it 2.
  struct Step {
    const char* what;
    void (*change)(Disc&);
    int builds;
  } steps[] = {
      {"first frame", [](Disc&) {}, 1},
      {"nothing changed", [](Disc&) {}, 1},
      {"moved only", [](Disc& d) { d.transform()->SetPosition({1, 2, 3}); }, 1},
      {"radius", [](Disc& d) { d.radius = 2.f; }, 2},
      {"thickness", [](Disc& d) { d.thickness = 0.4f; }, 3},
      {"colour", [](Disc& d) { d.color = Color::red(); }, 4},
      {"type", [](Disc& d) { d.type = DiscType::Arc; }, 5},
      {"arc end", [](Disc& d) { d.angRadiansEnd = 1.f; }, 6},
      {"arc start", [](Disc& d) { d.angRadiansStart = 0.5f; }, 7},
      {"same again", [](Disc&) {}, 7},
  };
  for (const auto& s : steps) {
    s.change(*disc);
    const Matrix4x4 model = disc->transform()->localToWorldMatrix();
    std::vector<DrawVertex> out{DrawVertex{}};  // appended after what is there
    ShapeMesher::DiscShape(out, *disc, model);
    // With the placeholder gone, indexes line up with Expected. A mesher that cleared the list
    // first would come out one vertex short here.
    out.erase(out.begin());
    ExpectSame(out, Expected(*disc, model), s.what);
    EXPECT_EQ(disc->geometry().builds(), s.builds) << s.what;
  }
}

}  // namespace
