/*
 * Checks that an Animator keeps the parameters written to it and reports each write to subscribers
 * in call order, whether or not the value changed.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Engine.h"

namespace {

TEST(AnimatorTest, EveryWriteIsStoredAndObservable) {
  engine::Engine eng;
  auto* a = engine::GameObject::Create("Robot")->AddComponent<engine::Animator>();
  std::vector<engine::AnimatorWrite> seen;
  a->ParameterWritten().Subscribe([&](const engine::AnimatorWrite& w) { seen.push_back(w); });
  a->SetTrigger("Attack");
  a->SetBool("Walk", true);
  a->SetInteger("Mode", 3);
  a->SetFloat("Speed", 0.5f);
  a->SetSpeed(0.f);
  a->ResetTrigger("Attack");
  a->SetBool("Walk", true);  // the same value again is still a write

  EXPECT_FALSE(a->IsTriggerSet("Attack"));
  EXPECT_TRUE(a->GetBool("Walk"));
  EXPECT_EQ(a->GetInteger("Mode"), 3);
  EXPECT_EQ(a->GetFloat("Speed"), 0.5f);
  EXPECT_EQ(a->GetFloat("Unknown"), 0.f);
  EXPECT_EQ(a->speed(), 0.f);
  // The seven calls give seven events, including the speed change, the trigger reset and the
  // repeated bool. The reset is at index 5 and carries the value 0.
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[0].type, engine::AnimatorParameterType::Trigger);
  EXPECT_EQ(seen[0].name, "Attack");
  EXPECT_EQ(seen[4].type, engine::AnimatorParameterType::Speed);
  EXPECT_EQ(seen[5].value, 0.f);
  EXPECT_EQ(a->writeCount(), 7);
}

}  // namespace
