/*
 * Checks that components are found by their class or by a registered base, on one object, through
 * parents and children, and across the scene. The test classes form two shapes: a class with a
 * second C++ base, where a wrong cast gives a wrong address, and a chain of sixteen levels, where
 * the quick test by chain slot no longer reaches the deepest types. Lookups go through the type
 * descriptions that GM_OBJECT and GM_REGISTER set up. Where several components match, the tests
 * also fix which one comes first.
 */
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
  // A nonzero value, so that reading it through a misplaced pointer is likely to show.
  int mark = 7;
};

class Sensor : public Behaviour {
  GM_OBJECT(Sensor, Behaviour)
};
// Marker comes first in the base list, which puts the Sensor part at an offset inside the object.
// GM_OBJECT names Sensor alone as the base, so Marker plays no part in type lookup.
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

// A hierarchy deeper than a type's chain has slots: the deepest levels are found by walking
// their bases instead.
#define GM_TEST_LEVEL(N, Base)           \
  class Level##N : public Base {         \
    GM_OBJECT(Level##N, Base)            \
  };                                     \
  GM_REGISTER(Level##N, "Tests.Lookup.Level" #N) {}
// The order counts: every level derives from the one before it, which must already be defined.
GM_TEST_LEVEL(1, Behaviour)
GM_TEST_LEVEL(2, Level1)
GM_TEST_LEVEL(3, Level2)
GM_TEST_LEVEL(4, Level3)
GM_TEST_LEVEL(5, Level4)
GM_TEST_LEVEL(6, Level5)
GM_TEST_LEVEL(7, Level6)
GM_TEST_LEVEL(8, Level7)
GM_TEST_LEVEL(9, Level8)
GM_TEST_LEVEL(10, Level9)
GM_TEST_LEVEL(11, Level10)
GM_TEST_LEVEL(12, Level11)
GM_TEST_LEVEL(13, Level12)
GM_TEST_LEVEL(14, Level13)
GM_TEST_LEVEL(15, Level14)
GM_TEST_LEVEL(16, Level15)
#undef GM_TEST_LEVEL

class ComponentLookupTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so no objects carry over from one test
  // to the next.
  engine::Engine eng;
};

TEST_F(ComponentLookupTest, FindsByClassOrBaseAlongTheRealInheritancePath) {
  GameObject* go = GameObject::Create("Probe");
  go->AddComponent<Lamp>();
  auto* heat = go->AddComponent<HeatSensor>();
  // Guards the setup: if both addresses were equal, the checks below could not notice a missing
  // pointer adjustment.
  ASSERT_NE(static_cast<void*>(heat), static_cast<void*>(static_cast<Component*>(heat)));
  // Addresses are compared as void*, which drops the type. The wanted pointer must therefore first
  // be cast to the type the lookup returns, as with static_cast<Sensor*>(heat), or equal objects
  // would compare as different.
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
  // Lamp and HeatSensor; the transform is a Component but not a Behaviour.
  EXPECT_EQ(go->GetComponents<Behaviour>().size(), 2u);
  EXPECT_EQ(go->GetComponents<Sensor>(), std::vector<Sensor*>{heat});
}

TEST_F(ComponentLookupTest, UnrelatedClassesAndSiblingsAreNotFound) {
  GameObject* go = GameObject::Create("Probe");
  go->AddComponent<Sensor>();
  EXPECT_EQ(go->GetComponent<HeatSensor>(), nullptr);  // a base is no subclass
  EXPECT_EQ(go->GetComponent<Lamp>(), nullptr);
  EXPECT_TRUE(go->GetComponents<Lamp>().empty());
  // A failed cast gives null, and so does a null input, so callers can test the result alone.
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
  // The parent's own component comes before those of its children.
  EXPECT_EQ(root->GetComponentsInChildren<Sensor>(), (std::vector<Sensor*>{top, heat}));
  EXPECT_EQ(leaf->GetComponentInParent<Lamp>(), mid->GetComponent<Lamp>());
  EXPECT_EQ(leaf->GetComponentInParent<Sensor>(), heat);  // itself first
  EXPECT_EQ(engine::FindObjectOfType<HeatSensor>(), heat);
  EXPECT_EQ(engine::FindObjectsOfType<Sensor>().size(), 2u);
  // Deactivating the middle object also hides the leaf below it. A search then skips the leaf's
  // sensor unless inactive objects are asked for, and the scene count falls from 2 to 1.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<HeatSensor>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<HeatSensor>(true), heat);
  EXPECT_EQ(engine::FindObjectsOfType<Sensor>().size(), 1u);
}

TEST_F(ComponentLookupTest, TypesDeeperThanTheChainAreFoundByTheirBases) {
  // Makes sure that the table covers both ways of matching: Level3 has a chain slot, while Level15
  // is too deep for one and reports -1.
  ASSERT_GE(Level3::StaticType().ChainSlot(), 0);
  ASSERT_EQ(Level15::StaticType().ChainSlot(), -1);
  GameObject* go = GameObject::Create("Probe");
  go->AddComponent<Lamp>();
  auto* fifteen = go->AddComponent<Level15>();
  // Added after Level15 and derived from it, so both match a search for Level15 and the order of
  // adding decides.
  auto* sixteen = go->AddComponent<Level16>();
  struct Case {
    const char* what;
    const void* found;
    const void* want;
  } cases[] = {
      {"shallow base of deep types: the first in order", go->GetComponent<Level3>(), fifteen},
      {"deep base: the first in order", go->GetComponent<Level15>(), fifteen},
      {"deepest", go->GetComponent<Level16>(), sixteen},
      {"engine base", go->GetComponent<Behaviour>(), go->GetComponent<Lamp>()},
  };
  for (const auto& c : cases) EXPECT_EQ(c.found, c.want) << c.what;
  EXPECT_EQ(go->GetComponents<Level15>(), (std::vector<Level15*>{fifteen, sixteen}));
  EXPECT_EQ(go->GetComponents<Level16>(), std::vector<Level16*>{sixteen});
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Level15>();
  EXPECT_EQ(other->GetComponent<Level16>(), nullptr);  // a deep base is no subclass
  EXPECT_TRUE(other->GetComponents<Level16>().empty());
}

// Works on type descriptions alone and needs no Engine.
TEST(TypeInfoTest, SubtypeTestFollowsTheChainBothWays) {
  const engine::TypeInfo& heat = HeatSensor::StaticType();
  // Depth counts the bases named in GM_OBJECT, so HeatSensor is one below Sensor and Marker adds
  // nothing.
  EXPECT_EQ(heat.depth, Sensor::StaticType().depth + 1);
  EXPECT_TRUE(heat.IsA(Sensor::StaticType()));
  EXPECT_TRUE(heat.IsA(engine::Object::StaticType()));
  EXPECT_TRUE(heat.IsA(heat));
  EXPECT_FALSE(Sensor::StaticType().IsA(heat));
  EXPECT_FALSE(heat.IsA(Lamp::StaticType()));
  // The roles are the other way round from IsA: the matcher is built from the wanted base and then
  // called with the actual type.
  EXPECT_TRUE(engine::TypeMatch(Behaviour::StaticType())(heat));
  EXPECT_FALSE(engine::TypeMatch(Lamp::StaticType())(heat));
}

}  // namespace
