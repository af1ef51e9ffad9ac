/*
 * Checks that attributes attached while a class is registered can be read back from its type
 * information. Three small behaviours are registered: one plain, one with an execution order, and
 * one whose fields and class carry editor marks. The order is also tested at work, by stepping an
 * engine and comparing the sequence in which the behaviours write to a shared journal. That
 * journal must point to a live list before any frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HideInNormalInspectorAttribute.h"
#include "core/LayerDropdownAttribute.h"
#include "core/ScriptExecutionOrderAttribute.h"
#include "core/ScriptingSymbolAttribute.h"
#include "core/SetupBuildSettingAttribute.h"
#include "core/SetupBuildSettingJSONAttribute.h"
#include "core/Singleton.h"
#include "core/SingletonAutoInitialize.h"
#include "core/TagDropdownAttribute.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace CorvalleTools::Core;

// Points to a list owned by the running test. The behaviours write through it without a null
// check, so it is set before the first step and cleared after the last.
std::vector<std::string>* journal = nullptr;

class Ordinary : public engine::Behaviour {
  GM_OBJECT(Ordinary, engine::Behaviour)
 public:
  void Update() override { journal->push_back("ordinary.Update"); }
};
GM_REGISTER(Ordinary, "Tests.Core.OrderOrdinary") {}

class Early : public engine::Behaviour {
  GM_OBJECT(Early, engine::Behaviour)
 public:
  void Update() override { journal->push_back("early.Update"); }
};
// The attribute writes its order into the type while the class is being registered, so it is in
// place before any instance exists.
GM_REGISTER(Early, "Tests.Core.OrderEarly") { ScriptExecutionOrderAttribute(-300).ApplyTo(t); }

class Marked : public engine::Behaviour {
  GM_OBJECT(Marked, engine::Behaviour)
 public:
  std::string tag;
  int layer = 0;
  bool secret = false;
  std::string version;
  std::string versionText;
};
GM_REGISTER(Marked, "Tests.Core.EditorMarked") {
  t.Field("tag", &Marked::tag).Attr(TagDropdownAttribute::kName);
  t.Field("layer", &Marked::layer).Attr(LayerDropdownAttribute::kName);
  t.Field("secret", &Marked::secret).Attr(HideInNormalInspectorAttribute::kName);
  t.Field("version", &Marked::version).Attr(SetupBuildSettingAttribute::kName);
  t.Field("versionText", &Marked::versionText).Attr(SetupBuildSettingJSONAttribute::kName);
  // The field marks above are bare names; this one belongs to the class and carries a value,
  // stored as JSON.
  t.Attr(ScriptingSymbolAttribute::kName, ScriptingSymbolAttribute("TESTSYMBOL").ToJson());
}

TEST(ScriptExecutionOrderAttributeTest, AMarkedClassRunsInItsOrder) {
  std::vector<std::string> log;
  journal = &log;
  engine::Engine eng;
  auto* go = engine::GameObject::Create("A");
  // Ordinary is added first on purpose: running in order of creation would put it first in the
  // journal, so the expected result can come only from the execution order.
  go->AddComponent<Ordinary>();
  go->AddComponent<Early>();
  eng.Step(0.02);
  // Drops what the first frame wrote, so the comparison covers exactly one frame.
  log.clear();
  eng.Step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"early.Update", "ordinary.Update"}));
  journal = nullptr;

  EXPECT_EQ(ScriptExecutionOrderAttribute::Of(Early::StaticType())->ExecutionOrder(), -300);
  EXPECT_EQ(Early::StaticType().executionOrder, -300);
  EXPECT_FALSE(ScriptExecutionOrderAttribute::Of(Ordinary::StaticType()));
}

TEST(ScriptExecutionOrderAttributeTest, TheSingletonBasesCarryTheirOrders) {
  // Lower orders run earlier, so the self-initializing base at -1100 comes ahead of the plain one
  // at -1000.
  EXPECT_EQ(ScriptExecutionOrderAttribute::Of(SingletonBase::StaticType())->ExecutionOrder(), -1000);
  EXPECT_EQ(ScriptExecutionOrderAttribute::Of(SingletonAutoInitializeBase::StaticType())->ExecutionOrder(), -1100);
}

TEST(EditorAttributesTest, TheRegistryCarriesTheMarksAndTheyChangeNothing) {
  const engine::TypeInfo& type = Marked::StaticType();
  const std::vector<std::pair<std::string, std::string>> marks = {
      {"tag", TagDropdownAttribute::kName},
      {"layer", LayerDropdownAttribute::kName},
      {"secret", HideInNormalInspectorAttribute::kName},
      {"version", SetupBuildSettingAttribute::kName},
      {"versionText", SetupBuildSettingJSONAttribute::kName},
  };
  for (const auto& [field, mark] : marks) {
    // An assertion rather than an expectation, because the next lines dereference the field.
    ASSERT_NE(type.FindField(field), nullptr) << field;
    EXPECT_NE(type.FindField(field)->FindAttribute(mark), nullptr) << field;
    // The marks leave visibility alone: even the field marked as hidden is still public in the
    // registry.
    EXPECT_TRUE(type.FindField(field)->isPublic) << field;
  }
  EXPECT_EQ(ScriptingSymbolAttribute::Of(type)->Value(), "TESTSYMBOL");
  // The attribute class carries a symbol of its own, which is read in the same way as that of any
  // marked class.
  EXPECT_EQ(ScriptingSymbolAttribute::Of(ScriptingSymbolAttribute::StaticType())->Value(), "CORVALLECORE");
  EXPECT_FALSE(ScriptingSymbolAttribute::Of(Ordinary::StaticType()));
}

}  // namespace
