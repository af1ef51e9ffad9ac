/*
 * Checks that a chain of curve parts stays joined while parts are added and destroyed. The fixture
 * builds the first part by hand and lets AddCurve() grow the rest from templates. The tests then
 * destroy a part, call Refresh() and check that the survivors have the right start joints, handles
 * and numbered names.
 */
#include "motion/Curve/CurveRenderer.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "motion/Curve/CurvePoint.h"

namespace {

using engine::Vector3;

// A chain grown with the editor tool from a root part (joint 0 to joint 1) and a part
// template whose end sits 10 units further along x.
class CurveRendererTest : public ::testing::Test {
 protected:
  // Must stay the first member: the initializer of root below already creates a game object, which
  // needs a running engine.
  engine::Engine eng;
  engine::GameObject* root = engine::GameObject::Create("Chain");
  Curve::CurveRenderer* chain = nullptr;
  std::vector<engine::Transform*> joints;

  // The handle is created before anything else under the joint, because Build() fetches it with
  // GetChild(0).
  static engine::GameObject* Joint(const char* name, engine::Transform* parent, Vector3 local) {
    auto* j = engine::GameObject::Create(name, parent);
    j->transform()->SetLocalPosition(local);
    engine::GameObject::Create("HB", j->transform())->AddComponent<Curve::CurveHandle>();
    j->AddComponent<Curve::CurvePoint>();
    return j;
  }

  // Leaves the chain with `count` parts; a count of 1 adds nothing to the hand-made one. The root
  // is inactive until the renderer has its first part and both templates, and AddCurve() is called
  // only once it is active. `joints` holds just the first two joints; later ones are reached
  // through parts().
  void Build(int count) {
    root->SetActive(false);
    auto* handleTemplate = engine::GameObject::Create("HandleTemplate");
    handleTemplate->SetActive(false);
    handleTemplate->AddComponent<Curve::CurveHandle>();
    auto* partTemplate = engine::GameObject::Create("PartTemplate");
    partTemplate->SetActive(false);
    auto* end = Joint("End", partTemplate->transform(), {10, 0, 0});
    auto* ha = engine::GameObject::Create("HA", partTemplate->transform());
    ha->AddComponent<Curve::CurveHandle>();
    partTemplate->AddComponent<engine::LineRenderer>();
    // The template has no start, since a new part begins at the end joint of the part before it.
    auto* tp = partTemplate->AddComponent<Curve::SimpleCurve>();
    tp->_end = end->transform();
    tp->_handleA = ha->transform();
    tp->_handleB = end->transform()->GetChild(0);

    joints.push_back(Joint("Start", root->transform(), {0, 0, 0})->transform());
    joints.push_back(Joint("End", root->transform(), {10, 0, 0})->transform());
    auto* go = engine::GameObject::Create("Curve Part (0)", root->transform());
    go->AddComponent<engine::LineRenderer>();
    auto* first = go->AddComponent<Curve::SimpleCurve>();
    first->_start = joints[0];
    first->_end = joints[1];
    first->_handleB = joints[1]->GetChild(0);
    chain = root->AddComponent<Curve::CurveRenderer>();
    chain->_rootCurve = first;
    chain->_handleTemplate = handleTemplate;
    chain->_simpleCurveTemplate = partTemplate;
    root->SetActive(true);
    for (int i = 1; i < count; ++i) chain->AddCurve();
  }
};

// Neighbouring parts share one joint object, so they cannot drift apart. The second part's first
// handle hangs on that shared joint, which is renamed from "End" to "Point (0)" now that it is no
// longer last. With 10 units per part, the third ends at x = 30.
TEST_F(CurveRendererTest, AddCurveJoinsEndToStart) {
  Build(3);
  ASSERT_EQ(chain->parts().size(), 3u);
  Curve::SimpleCurve* second = chain->parts()[1].get();
  EXPECT_EQ(second->Start(), joints[1]);
  EXPECT_EQ(second->gameObject()->name(), "Curve Part (1)");
  EXPECT_EQ(second->HandleA()->parent(), joints[1]);
  EXPECT_EQ(second->HandleA()->gameObject()->name(), "HandleA (1)");
  EXPECT_EQ(joints[1]->gameObject()->name(), "Point (0)");
  EXPECT_EQ(chain->parts()[2]->Start(), second->End());
  EXPECT_EQ(chain->parts()[2]->End()->position(), Vector3(30, 0, 0));
}

TEST_F(CurveRendererTest, OnePartDoesNothing) {
  Build(1);
  eng.Step(0.02);
  EXPECT_EQ(chain->parts().size(), 1u);
}

TEST_F(CurveRendererTest, DestroyingAMiddlePartReconnectsTheNext) {
  Build(3);
  // Remembered before the destruction, because this part moves from index 2 to index 1.
  Curve::SimpleCurve* third = chain->parts()[2].get();
  engine::Object::DestroyImmediate(chain->parts()[1]->gameObject());
  chain->Refresh();
  ASSERT_EQ(chain->parts().size(), 2u);
  EXPECT_EQ(chain->parts()[1].get(), third);
  // The third part takes over the start joint of the destroyed one, moves to it and gets a first
  // handle there. Names follow the new index, so "(2)" becomes "(1)".
  EXPECT_EQ(third->Start(), joints[1]);
  EXPECT_EQ(third->transform()->position(), joints[1]->position());
  ASSERT_NE(third->HandleA(), nullptr);
  EXPECT_EQ(third->HandleA()->gameObject()->name(), "HandleA (1)");
  EXPECT_EQ(third->HandleA()->parent(), joints[1]);
  EXPECT_EQ(third->gameObject()->name(), "Curve Part (1)");
  EXPECT_TRUE(joints[1]->gameObject()->GetComponent<Curve::CurvePoint>()->IsEdge);
}

// With no part before it, the survivor keeps its own start joint and is only renumbered to 0. Its
// end is the last joint of the chain and is therefore named "End".
TEST_F(CurveRendererTest, DestroyingTheFirstPartMakesTheNextTheFirst) {
  Build(2);
  Curve::SimpleCurve* second = chain->parts()[1].get();
  engine::Object::DestroyImmediate(chain->parts()[0]->gameObject());
  chain->Refresh();
  ASSERT_EQ(chain->parts().size(), 1u);
  EXPECT_EQ(chain->parts()[0].get(), second);
  EXPECT_EQ(second->Start(), joints[1]);  // kept, not reconnected to anything
  EXPECT_EQ(second->gameObject()->name(), "Curve Part (0)");
  EXPECT_EQ(second->End()->gameObject()->name(), "End");
}

}  // namespace
