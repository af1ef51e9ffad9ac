/*
 * Checks how poses, flags and active state travel through a tree of transforms. Each test starts
 * its own Engine before it creates objects, builds a small parent and child tree, changes it and
 * reads the result back. Vectors are compared within a small tolerance, while the links of the
 * tree are compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPoseFollowsParents) {
  engine::Engine eng;
  auto* p = engine::GameObject::Create("P")->transform();
  auto* c = engine::GameObject::Create("C", p)->transform();
  p->SetPosition({10, 0, 0});
  p->SetRotation(engine::Quat::Euler(0, 90, 0));
  p->SetLocalScale({2, 2, 2});
  // Scale applies first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the quarter
  // turn about Y swings it to (2, 0, 0), and the parent's 10 gives x = 12.
  c->SetLocalPosition({0, 0, 1});
  ExpectNear(c->position(), {12, 0, 0});
  ExpectNear(c->forward(), {1, 0, 0});
  ExpectNear(p->InverseTransformPoint(c->position()), {0, 0, 1});
  ExpectNear(engine::Vector3(c->worldToLocalMatrix() * engine::Vector4(12, 0, 0, 1)), {0, 0, 0});
  ExpectNear(c->lossyScale(), {2, 2, 2});
}

TEST(TransformTest, SetParentKeepsWorldPoseOnlyWhenAsked) {
  engine::Engine eng;
  auto* p = engine::GameObject::Create("P")->transform();
  p->SetPosition({5, 0, 0});
  auto* a = engine::GameObject::Create("A")->transform();
  auto* b = engine::GameObject::Create("B")->transform();
  a->SetPosition({1, 1, 1});
  b->SetPosition({1, 1, 1});
  // Keeping the world pose rewrites the local one, 1 - 5 = -4 in x. Without it local (1, 1, 1)
  // stays, so world x becomes 5 + 1 = 6.
  a->SetParent(p, true);
  b->SetParent(p, false);
  ExpectNear(a->position(), {1, 1, 1});
  ExpectNear(a->localPosition(), {-4, 1, 1});
  ExpectNear(b->position(), {6, 1, 1});
  EXPECT_EQ(p->childCount(), 2u);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  b->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(p->Find("A"), a);
}

TEST(TransformTest, HasChangedIsSetOnDescendantsAndParentingIntoInactiveDeactivates) {
  engine::Engine eng;
  auto* p = engine::GameObject::Create("P")->transform();
  auto* c = engine::GameObject::Create("C", p)->transform();
  // Cleared first, so that the flag read below can only come from the parent's move.
  c->SetHasChanged(false);
  p->SetPosition({1, 0, 0});
  EXPECT_TRUE(c->hasChanged());
  auto* off = engine::GameObject::Create("Off");
  off->SetActive(false);
  c->SetParent(off->transform());
  EXPECT_FALSE(c->gameObject()->activeInHierarchy());
  c->SetParent(p);
  EXPECT_TRUE(c->gameObject()->activeInHierarchy());
}

TEST(TransformTest, CannotParentUnderOwnChild) {
  engine::Engine eng;
  engine::LogCapture capture;
  auto* p = engine::GameObject::Create("P")->transform();
  auto* c = engine::GameObject::Create("C", p)->transform();
  p->SetParent(c);
  EXPECT_EQ(p->parent(), nullptr);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1);
}

}  // namespace
