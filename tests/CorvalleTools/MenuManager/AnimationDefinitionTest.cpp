// One pass of a setting run as a routine of its own: the delay, the first-frame pose, the
// direction and the end callback.
#include <gtest/gtest.h>

#include "AnimationWorld.h"

namespace animtest {
namespace {

struct DefinitionCase {
  const char* name;
  bool reversed;
  bool delayFirst;
  float poseDuringDelay;  // -1: the element keeps its pose
  float end;
};

TEST(AnimationDefinitionTest, OnePassWithItsDelayDirectionAndEnd) {
  const DefinitionCase cases[] = {
      {"forward", false, false, 0.f, 1.f},
      {"reversed", true, false, 1.f, 0.f},
      {"keeping the pose during the delay", false, true, -1.f, 1.f},
  };
  for (const DefinitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationWorld w;
    AnimationSettings* s = w.Settings(PlayBack::Loop, 1.f, 0.25f, c.delayFirst);
    AnimationService* host = AnimationService::Instance();
    auto instance = s->InstanceFromSettings(*host, *w.rt);
    w.rt->SetLocalScale({7.f, 1.f, 1.f});
    int ends = 0;
    host->StartRoutine(s->AnimationDefinition(host, w.rt, instance, [&] { ++ends; }, c.reversed));
    w.Frames(1);  // 0.125 s into the 0.25 s delay
    if (c.poseDuringDelay < 0.f) EXPECT_FLOAT_EQ(w.rt->localScale().x, 7.f);
    else EXPECT_FLOAT_EQ(w.Ratio(), c.poseDuringDelay);
    w.Frames(5);  // mid-pass
    EXPECT_GT(w.Ratio(), 0.f);
    EXPECT_LT(w.Ratio(), 1.f);
    w.Frames(10);
    EXPECT_FLOAT_EQ(w.Ratio(), c.end);
    EXPECT_EQ(ends, 1);  // one pass, whatever the play-back type
    w.Frames(10);
    EXPECT_EQ(ends, 1);
  }
}

TEST(AnimationDefinitionTest, AGivenDelayReplacesTheSettingsAndAGoneElementEndsSilently) {
  AnimationWorld w;
  AnimationSettings* s = w.Settings(PlayBack::PlayOnce, 0.5f, 2.f);
  AnimationService* host = AnimationService::Instance();
  auto instance = s->InstanceFromSettings(*host, *w.rt);
  int ends = 0;
  host->StartRoutine(s->AnimationDefinition(host, w.rt, instance, 0.125f, [&] { ++ends; }));
  w.Frames(3);
  EXPECT_GT(w.Ratio(), 0.f);  // already moving: 0.125 s, not 2 s

  engine::RectTransform* other = AnimationWorld::Rect("Other", w.rt->parent());
  auto second = s->InstanceFromSettings(*host, *other);
  host->StartRoutine(s->AnimationDefinition(host, other, second, [&] { ++ends; }));
  engine::Object::Destroy(other->gameObject());
  w.Frames(30);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace animtest
