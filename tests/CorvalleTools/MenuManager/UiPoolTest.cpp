/*
 * Follows one pool through creating, removing, reusing and prewarming. Names end in a bar and an
 * index, removed objects wait in Destroyed, and NextIndex counts the objects made so far. The
 * steps build on each other, so the later counts depend on every earlier call.
 */
#include <gtest/gtest.h>

#include "CorvalleTools/MenuManager/Utils/UiPool.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

using CorvalleTools::Menus::UiPool;

TEST(UiPoolTest, NamesRecyclingPrewarmAndBarsInTemplateNames) {
  engine::Engine eng;
  auto* pool = engine::GameObject::Create("Feedback")->AddComponent<UiPool>();
  // The bar sets off the index in pooled names, so one in the template's own name is replaced by a
  // space.
  engine::GameObject* prefab = engine::CreateUiObject("Pop|Up");
  prefab->SetActive(false);

  engine::GameObject* a = pool->Create(*prefab);
  engine::GameObject* b = pool->Create(*prefab);
  EXPECT_EQ(a->name(), "Pop Up |0");
  EXPECT_EQ(b->name(), "Pop Up |1");
  EXPECT_TRUE(pool->Remove(*a));
  EXPECT_FALSE(pool->Remove(*a));  // not alive any more: nothing queued twice
  EXPECT_EQ(pool->Pool(*prefab)->Destroyed.size(), 1u);
  EXPECT_FALSE(a->activeSelf());

  engine::GameObject* again = pool->Create(*prefab);
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->name(), "Pop Up |0");  // a recycled object keeps its name
  // Nothing is waiting now, so a third object is made with the next index, 2.
  EXPECT_EQ(pool->Create(*prefab)->name(), "Pop Up |2");

  engine::GameObject* stranger = engine::CreateUiObject("Stranger");
  // Looks like a pooled name, but no pool exists for such a template, so Remove must refuse it
  // too.
  engine::GameObject* other = engine::CreateUiObject("Other |0");
  EXPECT_FALSE(pool->Remove(*stranger));
  EXPECT_FALSE(pool->Remove(*other));

  pool->PrewarmPool(*prefab, 2);  // already holds 3
  EXPECT_EQ(pool->Pool(*prefab)->NextIndex(), 3u);
  // Five less the three existing objects makes two new ones; those three are all in use, so only
  // the new two wait in Destroyed.
  pool->PrewarmPool(*prefab, 5);
  EXPECT_EQ(pool->Pool(*prefab)->NextIndex(), 5u);
  EXPECT_EQ(pool->Pool(*prefab)->Destroyed.size(), 2u);
}

}  // namespace
