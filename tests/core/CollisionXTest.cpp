/*
 * Checks the average normal and average centre computed from a collision's contact points. Each
 * table row is turned into a collision by a helper, and both results are compared within a small
 * tolerance. The rows include the cases where an average has no direction or no contacts to work
 * on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/CollisionX.h"
#include "engine/physics/Collision.h"

namespace {

using CorvalleTools::Core::CollisionX;
using engine::Vector3;

// Fills in the point and the normal of each contact and leaves everything else at its default.
engine::Collision WithContacts(const std::vector<std::pair<Vector3, Vector3>>& pointsAndNormals) {
  engine::Collision c;
  for (const auto& [p, n] : pointsAndNormals) {
    engine::ContactPoint cp;
    cp.point = p;
    cp.normal = n;
    c.contacts.push_back(cp);
  }
  return c;
}

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

TEST(CollisionXTest, AveragesContacts) {
  // One over the square root of two: the sum (1, 1, 0) scaled to length 1 gives (s, s, 0).
  const float s = 0.70710678f;
  struct Case {
    const char* name;
    std::vector<std::pair<Vector3, Vector3>> contacts;
    // The expected normal has length 1 whatever the input lengths: (0, 0, 3) and (0, 0, 1) give
    // (0, 0, 1). The centre is the plain mean of the points.
    Vector3 normal;
    Vector3 center;
  } cases[] = {
      {"one", {{{1, 2, 3}, {0, 1, 0}}}, {0, 1, 0}, {1, 2, 3}},
      {"two at right angles", {{{0, 0, 0}, {1, 0, 0}}, {{2, 4, 0}, {0, 1, 0}}}, {s, s, 0}, {1, 2, 0}},
      {"unequal lengths", {{{0, 0, 0}, {0, 0, 3}}, {{0, 0, 6}, {0, 0, 1}}}, {0, 0, 1}, {0, 0, 3}},
      {"four corners",
       {{{1, 0, 1}, {0, 1, 0}}, {{-1, 0, 1}, {0, 1, 0}}, {{1, 0, -1}, {0, 1, 0}}, {{-1, 0, -1}, {0, 1, 0}}},
       {0, 1, 0},
       {0, 0, 0}},
      // Opposed normals cancel: zero rather than a meaningless direction.
      {"opposed", {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {-1, 0, 0}}}, {0, 0, 0}, {1, 0, 0}},
      // An exit collision carries no contacts.
      {"none", {}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    engine::Collision col = WithContacts(c.contacts);
    Vector3 n = CollisionX::GetAverageNormal(col);
    Vector3 p = CollisionX::GetAverageCenter(col);
    ExpectNear(n, c.normal, c.name);
    ExpectNear(p, c.center, c.name);
    // Dividing by a count of zero or by a zero length would give NaN, which the empty and the
    // opposed rows would bring out.
    EXPECT_FALSE(std::isnan(n.x) || std::isnan(p.x)) << c.name;
  }
}

}  // namespace
