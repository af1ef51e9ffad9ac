/*
 * Builds an object from a JSON template whose relay events are wired to a counter, then fires the
 * relay methods by name through reflection, as an animation clip would. The counter's total and
 * the value seen by a listener added in code show that both events fire and in which order their
 * listeners run.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneBuilder.h"
#include "motion/Effects/AnimationEventRelay.h"

namespace {

class Counter : public engine::Behaviour {
  GM_OBJECT(Counter, engine::Behaviour)
 public:
  int count = 0;
  void Add(int n) { count += n; }
};
// The template finds the type and its method by these strings, so they must match the JSON.
GM_REGISTER(Counter, "Tests.RelayCounter") { t.Method("Add", &Counter::Add); }

// The clip calls LaunchEvent by name; what it sets off is wired in the template.
TEST(AnimationEventRelayTest, EventsSetInTheTemplateRunBeforeCodeListeners) {
  engine::Engine eng;
  engine::SceneBuilder builder(eng, engine::Json::parse(R"({"name": "Arm", "components": [
      {"type": "Tests.RelayCounter", "id": 3},
      {"type": "QxTools.AnimationEventRelay",
       "_event": [{"target": {"ref": 3}, "method": "Add", "argument": {"int": 1}}],
       "_event2": [{"target": {"ref": 3}, "method": "Add", "argument": {"int": 10}}]}]})"),
                               "Templates/Arm.json");
  // Building is done in slices; Step returns false until the whole template is built.
  while (!builder.Step(100)) {}
  engine::GameObject* arm = builder.TakeRoots().front();
  auto* relay = arm->GetComponent<QxTools::AnimationEventRelay>();
  auto* counter = arm->GetComponent<Counter>();
  int seen = -1;
  relay->_event2.Subscribe([&] { seen = counter->count; });
  relay->GetType().FindMethod("LaunchEvent")->invoke(relay, {});
  relay->GetType().FindMethod("LaunchEvent2")->invoke(relay, {});
  EXPECT_EQ(counter->count, 11);
  // A code listener running before the template's own call would have seen 1, not 1 + 10.
  EXPECT_EQ(seen, 11);
  engine::Object::DestroyImmediate(arm);
}

}  // namespace
