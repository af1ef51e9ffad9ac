#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Find.h"

namespace {

using engine::Behaviour;
using engine::Component;
using engine::GameObject;

// A second base in front of the engine's: a cast from Component* must move the pointer.
struct Marker {
  virtual ~Marker() = default;
  int mark = 7;
};

class Sensor : public Behaviour {
  GM_OBJECT(Sensor, Behaviour)
};
class HeatSensor : public Marker, public Sensor {
  GM_OBJECT(HeatSensor, Sensor)
 public:
  float degrees = 21.f;
};
class Lamp : public Behaviour {
  GM_OBJECT(Lamp, Behaviour)
};
GM_REGISTER(Sensor, "Tests.Lookup.Sensor") {}
GM_REGISTER(HeatSensor, "Tests.Lookup.HeatSensor") {}
GM_REGISTER(Lamp, "Tests.Lookup.Lamp") {}

class ComponentLookupTest : public ::testing::Test {
 protected:
  engine::Engine eng;
};

TEST_F(ComponentLookupTest, FindsByClassOrBaseAlongTheRealInheritancePath) {
  GameObject* go = GameObject::Create("Probe");
  go->AddComponent<Lamp>();
  auto* heat = go->AddComponent<HeatSensor>();
  ASSERT_NE(static_cast<void*>(heat), static_cast<void*>(static_cast<Component*>(heat)));
  struct Case {
    const char* what;
    const void* found;
    const void* want;
  } cases[] = {
      {"own class", go->GetComponent<HeatSensor>(), heat},
      {"registered base", go->GetComponent<Sensor>(), static_cast<Sensor*>(heat)},
      {"engine base: the first in order", go->GetComponent<Behaviour>(), go->GetComponent<Lamp>()},
      {"component: the transform", go->GetComponent<Component>(), go->transform()},
      {"from a component", go->transform()->GetComponent<HeatSensor>(), heat},
      {"by type description", go->GetComponent(HeatSensor::StaticType()), static_cast<Component*>(heat)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.found, c.want) << c.what;
  EXPECT_EQ(go->GetComponent<HeatSensor>()->degrees, 21.f);
  EXPECT_EQ(go->GetComponent<HeatSensor>()->mark, 7);
  EXPECT_EQ(go->GetComponents<Behaviour>().size(), 2u);
  EXPECT_EQ(go->GetComponents<Sensor>(), std::vector<Sensor*>{heat});
}

TEST_F(ComponentLookupTest, UnrelatedClassesAndSiblingsAreNotFound) {
  GameObject* go = GameObject::Create("Probe");
  go->AddComponent<Sensor>();
  EXPECT_EQ(go->GetComponent<HeatSensor>(), nullptr);  // a base is no subclass
  EXPECT_EQ(go->GetComponent<Lamp>(), nullptr);
  EXPECT_TRUE(go->GetComponents<Lamp>().empty());
  EXPECT_EQ(engine::ComponentCast<HeatSensor>(go->GetComponent<Sensor>()), nullptr);
  EXPECT_EQ(engine::ComponentCast<Lamp>(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(ComponentLookupTest, ChildrenParentsAndSceneSearchesMatchByType) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root->transform());
  GameObject* leaf = GameObject::Create("Leaf", mid->transform());
  auto* top = root->AddComponent<Sensor>();
  auto* heat = leaf->AddComponent<HeatSensor>();
  mid->AddComponent<Lamp>();
  EXPECT_EQ(root->GetComponentInChildren<HeatSensor>(), heat);
  EXPECT_EQ(root->GetComponentsInChildren<Sensor>(), (std::vector<Sensor*>{top, heat}));
  EXPECT_EQ(leaf->GetComponentInParent<Lamp>(), mid->GetComponent<Lamp>());
  EXPECT_EQ(leaf->GetComponentInParent<Sensor>(), heat);  // itself first
  EXPECT_EQ(engine::FindObjectOfType<HeatSensor>(), heat);
  EXPECT_EQ(engine::FindObjectsOfType<Sensor>().size(), 2u);
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<HeatSensor>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<HeatSensor>(true), heat);
  EXPECT_EQ(engine::FindObjectsOfType<Sensor>().size(), 1u);
}

TEST(TypeInfoTest, SubtypeTestFollowsTheChainBothWays) {
  const engine::TypeInfo& heat = HeatSensor::StaticType();
  EXPECT_EQ(heat.depth, Sensor::StaticType().depth + 1);
  EXPECT_TRUE(heat.IsA(Sensor::StaticType()));
  EXPECT_TRUE(heat.IsA(engine::Object::StaticType()));
  EXPECT_TRUE(heat.IsA(heat));
  EXPECT_FALSE(Sensor::StaticType().IsA(heat));
  EXPECT_FALSE(heat.IsA(Lamp::StaticType()));
  EXPECT_TRUE(engine::TypeMatch(Behaviour::StaticType())(heat));
  EXPECT_FALSE(engine::TypeMatch(Lamp::StaticType())(heat));
}

}  // namespace
