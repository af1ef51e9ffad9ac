/*
 * Clones small object trees and checks what the copy holds and when it wakes. Linker carries plain
 * values, references into the tree and one reference out of it, and it records its own Awake
 * calls. Comparing the original's Linker with the clone's shows which references were redirected
 * and whether placement came before Awake.
 */
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"

namespace {

class Linker : public engine::Behaviour {
  GM_OBJECT(Linker, engine::Behaviour)
 public:
  int count = 0;
  std::vector<float> values;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::GameObject> outside;
  engine::Ref<Linker> sibling;
  int awakeCount = 0;
  // Keeps the world position as it was during Awake, which a check after Instantiate could not
  // recover.
  engine::Vector3 seenAtAwake{0.f};
  void Awake() override {
    ++awakeCount;
    seenAtAwake = transform()->position();
  }
};
// awakeCount and seenAtAwake are left unregistered: they record what happened to one instance and
// are not data to clone.
GM_REGISTER(Linker, "Tests.Linker") {
  t.Field("count", &Linker::count);
  t.Field("values", &Linker::values);
  t.Field("target", &Linker::target);
  t.Field("outside", &Linker::outside);
  t.Field("sibling", &Linker::sibling);
}

TEST(InstantiateTest, CopiesFieldsAndRemapsReferencesInsideTheTree) {
  engine::Engine eng;
  auto* outside = engine::GameObject::Create("Outside");
  auto* root = engine::GameObject::Create("Robot");
  auto* gun = engine::GameObject::Create("Gun", root->transform());
  gun->transform()->SetLocalPosition({1, 2, 3});
  auto* a = root->AddComponent<Linker>();
  auto* b = gun->AddComponent<Linker>();
  a->count = 7;
  a->values = {1.5f, 2.5f};
  a->target = gun->transform();
  a->outside = outside;
  // The two Linkers refer to each other, so whichever is copied first points at one that has no
  // copy yet.
  a->sibling = b;
  b->sibling = a;

  auto* copy = engine::Instantiate(*root);
  EXPECT_EQ(copy->name(), "Robot(Clone)");
  ASSERT_EQ(copy->transform()->childCount(), 1u);
  auto* copyGun = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copyGun->name(), "Gun");
  EXPECT_EQ(copyGun->transform()->localPosition(), engine::Vector3(1, 2, 3));
  auto* ca = copy->GetComponent<Linker>();
  auto* cb = copyGun->GetComponent<Linker>();
  ASSERT_TRUE(ca && cb);
  EXPECT_EQ(ca->count, 7);
  EXPECT_EQ(ca->values, (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(ca->target.get(), copyGun->transform());
  // The target is not part of the cloned tree, so the reference still names the original object.
  EXPECT_EQ(ca->outside.get(), outside);
  EXPECT_EQ(ca->sibling.get(), cb);
  EXPECT_EQ(cb->sibling.get(), ca);
  // A count carried over from the original would make this 2.
  EXPECT_EQ(ca->awakeCount, 1);
  EXPECT_EQ(a->awakeCount, 1);
}

TEST(InstantiateTest, PlacedBeforeAwakeAndUnderParent) {
  engine::Engine eng;
  auto* tmpl = engine::GameObject::Create("T");
  tmpl->AddComponent<Linker>();
  auto* parent = engine::GameObject::Create("P");
  parent->transform()->SetPosition({10, 0, 0});
  auto* copy = engine::Instantiate(*tmpl, engine::Vector3(1, 0, 0), engine::Quaternion(1, 0, 0, 0), parent->transform());
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->GetComponent<Linker>()->seenAtAwake, engine::Vector3(1, 0, 0));
  // The position argument is in world space: x = 1 under a parent at x = 10 gives local x = 1 - 10
  // = -9.
  EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(-9, 0, 0));
}

TEST(InstantiateTest, InactiveTemplateGivesInactiveCopyThatAwakesOnActivation) {
  engine::Engine eng;
  auto* tmpl = engine::GameObject::Create("T");
  // Deactivated before the component is added, so the template is already inactive when Linker
  // arrives.
  tmpl->SetActive(false);
  tmpl->AddComponent<Linker>();
  auto* copy = engine::Instantiate(*tmpl);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->GetComponent<Linker>()->awakeCount, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Linker>()->awakeCount, 1);
}

}  // namespace
