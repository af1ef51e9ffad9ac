/*
 * Checks that the demo components subscribe themselves to the debugger when they start, and that a
 * scan then finds their marked fields and methods. The subscriber list is static, so the test
 * clears it before creating anything and again at the end.
 */
#include "devtools/Examples/Dummy.h"

#include <gtest/gtest.h>

#include "devtools/Capture/UAHand.h"
#include "devtools/MobileDebugger/MobileDebugger.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

using CorvalleTools::MobileDebugger::MobileDebugger;

TEST(DummyTest, TheDemosSubscribeThemselvesWithTheirMarkedMembers) {
  engine::Engine eng;
  MobileDebugger::Clear();
  auto* dummy = engine::GameObject::Create("Dummy")->AddComponent<CorvalleTools::Dummy>();
  auto* dummy2 = engine::GameObject::Create("Dummy2")->AddComponent<CorvalleTools::Dummy2>();
  auto* hand = engine::CreateUiObject("Hand")->AddComponent<CorvalleTools::UAHand>();
  hand->assets.resize(1);
  // Subscribing happens in the components' own start-up, so a step has to run before the scan.
  eng.Step(0.02);
  MobileDebugger::Scan(MobileDebugger::Subscribers());
  ASSERT_EQ(MobileDebugger::Minions().size(), 3u);
  // Looks a scanned entry up by its component, so the checks don't depend on subscription order;
  // null means it was not found.
  auto find = [](engine::Component* c) -> const MobileDebugger::Minion* {
    for (const auto& m : MobileDebugger::Minions())
      if (m.subject == c) return &m;
    return nullptr;
  };
  const auto* d = find(dummy);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->methods.size(), 1u);
  EXPECT_EQ(d->methods[0].attribute.description, "Teleport player on grid");
  EXPECT_EQ(d->methods[0].info->params[0].name, "coord");
  const auto* d2 = find(dummy2);
  ASSERT_NE(d2, nullptr);
  std::vector<std::string> fields;
  // Joins name and description; a field without a description ends in a bare bar, as in "euh|".
  for (const auto& f : d2->fields) fields.push_back(f.field + "|" + f.attribute.description);
  EXPECT_EQ(fields, (std::vector<std::string>{"euh|", "coord|", "pos|", "color|Test"}));
  const auto* h = find(hand);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->fields.size(), 4u);
  EXPECT_EQ(h->methods.size(), 2u);

  engine::LogCapture logs;
  dummy->TeleportCoord({1.f, 2.f});
  EXPECT_TRUE(logs.Contains("Teleport player at (1.00, 2.00)"));
  MobileDebugger::Clear();
}

}  // namespace
