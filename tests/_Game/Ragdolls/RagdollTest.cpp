/*
 * Checks a ragdoll from activation to clean-up, and the hitbox that passes hits on. The ragdoll
 * tests share Rig, which builds the bones by code; they activate it, push it or make it disappear,
 * and step the engine at 0.02 s to see the effect.
 */
#include <gtest/gtest.h>

#include "_Game/Ragdolls/Hitbox.h"
#include "_Game/Ragdolls/RagdollControl.h"
#include "_Game/Ragdolls/RagdollObject.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace {

using engine::Vector3;

// A rig of three kinematic boxes stacked under one root, and a detachable part.
struct Rig {
  engine::Engine eng;
  engine::Ref<Gravelmarch::RagdollControl> ragdoll;
  std::vector<engine::Rigidbody*> bodies;
  engine::Ref<Gravelmarch::RagdollObject> part;
  Rig() {
    auto* root = engine::GameObject::Create("Robot");
    // The root stays inactive until the control's lists are filled, so the control goes live with
    // the whole rig in place.
    root->SetActive(false);
    ragdoll = root->AddComponent<Gravelmarch::RagdollControl>();
    for (int i = 0; i < 3; ++i) {
      auto* bone = engine::GameObject::Create("Bone " + std::to_string(i), root->transform());
      // The bones sit at heights 0.5, 1.5 and 2.5, all above the root.
      bone->transform()->SetLocalPosition({0.f, 0.5f + i, 0.f});
      bone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
      auto* rb = bone->AddComponent<engine::Rigidbody>();
      bodies.push_back(rb);
      ragdoll->_rigidbodies.emplace_back(rb);
    }
    auto* piece = engine::GameObject::Create("Antenna", bodies[2]->transform());
    piece->AddComponent<engine::SphereCollider>();
    piece->AddComponent<engine::Rigidbody>();
    part = piece->AddComponent<Gravelmarch::RagdollObject>();
    part->_usePlaceHolder = false;
    part->_changeColor = false;
    part->_popOutCurve = engine::AnimationCurve({{0.f, 1.f}, {1.f, 0.f}});
    ragdoll->_ragdollObjects.emplace_back(part.get());
    root->SetActive(true);
    eng.Step(0.02);
  }
};

TEST(RagdollTest, AnExplosionBelowBlowsTheActivatedRigUpAndApart) {
  Rig r;
  for (auto* rb : r.bodies) EXPECT_TRUE(rb->isKinematic());
  r.ragdoll->_randomForce = {1.f, 1.f};
  r.ragdoll->_randomJumpForce = {0.5f, 1.f};
  r.ragdoll->ActivateRagdoll();
  for (auto* rb : r.bodies) {
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FALSE(rb->GetComponent<engine::Collider>()->isTrigger());
  }
  EXPECT_EQ(r.part->transform()->parent(), nullptr);  // the part dropped off the rig
  // The blast is centred at the root, below the lowest bone at 0.5, so each body must be pushed
  // upwards.
  r.ragdoll->AddForce(1.f, {0.f, 0.f, 0.f});
  r.eng.Step(0.02);
  for (auto* rb : r.bodies) EXPECT_GT(rb->velocity().y, 0.f) << rb->name();
  // The part lives 8 s in all: then it is gone.
  const engine::Ref<engine::GameObject> piece = r.part->gameObject();
  // 420 steps of 0.02 s are 8.4 s, just past the part's lifetime.
  for (int i = 0; i < 420; ++i) r.eng.Step(0.02);
  EXPECT_FALSE(piece);
}

TEST(RagdollTest, DisappearsOnceAndDisablingRestoresThePose) {
  Rig r;
  // The curve runs from 0 to 1 while the scale shrinks to zero, so it gives the share that has
  // vanished, not the scale.
  r.ragdoll->_disappearScaleCurve = engine::AnimationCurve({{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}});
  int ended = 0;
  r.ragdoll->OnEndDisappear.Subscribe([&] { ++ended; });
  r.ragdoll->ActivateRagdoll();
  r.ragdoll->Disappear(0.5f);
  r.ragdoll->Disappear(0.f);  // already disappearing
  // Six seconds are ample for the 0.5 passed above; a second disappearance would show up as a
  // count of 2.
  for (int i = 0; i < 300; ++i) r.eng.Step(0.02);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(r.bodies[0]->transform()->localScale(), Vector3(0.f));
  // Moves a bone by hand so that there is a pose to undo. Disabling must bring back the 1.5 it was
  // built at.
  r.bodies[1]->transform()->SetLocalPosition({3.f, 3.f, 3.f});
  r.ragdoll->gameObject()->SetActive(false);
  EXPECT_EQ(r.bodies[1]->transform()->localPosition(), Vector3(0.f, 1.5f, 0.f));
}

TEST(RagdollTest, HitboxSitsOnItsLayerAndPassesHitsOn) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Hit");
  auto* box = go->AddComponent<engine::BoxCollider>();
  auto* hitbox = go->AddComponent<Gravelmarch::Hitbox>();
  EXPECT_EQ(go->layer(), 8);
  // The mask is the bit of layer 8: 1 shifted left by 8 is 256. The two must change together.
  EXPECT_EQ(Gravelmarch::Hitbox::Mask, 256);
  float damage = 0.f;
  hitbox->OnHit.Subscribe([&](const Gravelmarch::HitData& h) { damage = h.Damage; });
  hitbox->Hit(Gravelmarch::HitData({0.f, 1.f, 0.f}, 12.f, 3.f));
  EXPECT_EQ(damage, 12.f);
  // Switching the hitbox off has to switch off its collider too, or the body would still be
  // struck.
  hitbox->SetIsEnabled(false);
  EXPECT_FALSE(box->enabled());
}

}  // namespace
