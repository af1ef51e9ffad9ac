#include <gtest/gtest.h>

#include <cstdlib>

#include "devtools/MobileDebugger/MobileDebugger.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::MobileDebugger::MobileDebugger;
using Command = MobileDebugger::Command;

class MarkedBase : public engine::Behaviour {
  GM_OBJECT(MarkedBase, engine::Behaviour)
 public:
  int inherited = 0;
  void BaseCall() {}
};

class Marked : public MarkedBase {
  GM_OBJECT(Marked, MarkedBase)
 public:
  float speed = 1.f;
  int plain = 0;  // not marked
  void Go() {}

 private:
  int hiddenField_ = 0;
  void HiddenCall() {}
};

class Unmarked : public engine::Behaviour {
  GM_OBJECT(Unmarked, engine::Behaviour)
 public:
  int value = 0;
};

GM_REGISTER(MarkedBase, "Tests.Debugger.MarkedBase") {
  t.Field("inherited", &MarkedBase::inherited).Attr(Command::kName, Command(5).ToJson());
  t.Method("BaseCall", &MarkedBase::BaseCall, {Command("from the base").Attribute()});
}
GM_REGISTER(Marked, "Tests.Debugger.Marked") {
  t.Field("speed", &Marked::speed).Attr(Command::kName, Command(0.f, 25.f).ToJson());
  t.Field("plain", &Marked::plain);
  t.Field("hiddenField", &Marked::hiddenField_).Private().Attr(Command::kName, Command().ToJson());
  t.Method("Go", &Marked::Go, {Command("Go now").Attribute()});
  t.Method("HiddenCall", &Marked::HiddenCall, {Command().Attribute()}, engine::MethodOptions::Private());
}
GM_REGISTER(Unmarked, "Tests.Debugger.Unmarked") { t.Field("value", &Unmarked::value); }

struct MobileDebuggerTest : ::testing::Test {
  engine::Engine eng;
  Marked* marked = engine::GameObject::Create("M")->AddComponent<Marked>();
  Unmarked* unmarked = engine::GameObject::Create("U")->AddComponent<Unmarked>();
};

TEST_F(MobileDebuggerTest, SubscribingTwiceListsOnce) {
  MobileDebugger::Subscribe(marked);
  MobileDebugger::Subscribe(marked);
  MobileDebugger::Subscribe(unmarked);
  EXPECT_EQ(MobileDebugger::Subscribers().size(), 2u);
  MobileDebugger::UnSubscribe(unmarked);
  MobileDebugger::UnSubscribe(unmarked);
  EXPECT_EQ(MobileDebugger::Subscribers().size(), 1u);
  MobileDebugger::Clear();
  EXPECT_TRUE(MobileDebugger::Subscribers().empty());
}

TEST_F(MobileDebuggerTest, ScanListsPublicFieldsAndMethodsOfAnyVisibility) {
  MobileDebugger::Subscribe(unmarked);
  MobileDebugger::Subscribe(marked);
  MobileDebugger::Scan(MobileDebugger::Subscribers());
  // A component with no marked member gets no record.
  ASSERT_EQ(MobileDebugger::Minions().size(), 1u);
  const auto& m = MobileDebugger::Minions()[0];
  EXPECT_EQ(m.subject, marked);
  std::vector<std::string> methods, fields;
  for (auto& r : m.methods) methods.push_back(r.info->name + "|" + r.attribute.description);
  for (auto& r : m.fields) fields.push_back(r.field);
  EXPECT_EQ(methods, (std::vector<std::string>{"Go|Go now", "HiddenCall|", "BaseCall|from the base"}));
  EXPECT_EQ(fields, (std::vector<std::string>{"inherited", "speed"}));
  EXPECT_EQ(m.fields[0].attribute.stepInt, 5);
  EXPECT_EQ(m.fields[1].attribute.rangeFloat, std::make_pair(0.f, 25.f));
}

TEST_F(MobileDebuggerTest, ScanOfNothingOrOfDestroyedComponentsIsEmpty) {
  MobileDebugger::Subscribe(marked);
  MobileDebugger::Scan({});
  EXPECT_TRUE(MobileDebugger::Minions().empty());
  engine::Object::DestroyImmediate(marked->gameObject());
  MobileDebugger::Scan(MobileDebugger::Subscribers());
  EXPECT_TRUE(MobileDebugger::Minions().empty());
  EXPECT_EQ(MobileDebugger::Subscribers().size(), 1u);  // until someone unsubscribes it
}

// The marks sit on the base; the derived class overrides some members without them.
class Tool : public engine::Behaviour {
  GM_OBJECT(Tool, engine::Behaviour)
 public:
  virtual void Reset() {}
  void Keep() {}

 protected:
  virtual void Tune() {}

 private:
  void Own() {}
  void Secret() {}
};

class Drill : public Tool {
  GM_OBJECT(Drill, Tool)
 public:
  void Reset() override {}
  void Secret() {}  // not the base's private one: that one it cannot see

 protected:
  void Tune() override {}
};

GM_REGISTER(Tool, "Tests.Debugger.Tool") {
  t.Method("Reset", &Tool::Reset, {Command("reset it").Attribute()});
  t.Method("Keep", &Tool::Keep, {Command("kept").Attribute()});
  t.Method("Tune", &Tool::Tune, {Command("tune it").Attribute()}, engine::MethodOptions::Protected());
  t.Method("Own", &Tool::Own, {Command("private").Attribute()}, engine::MethodOptions::Private());
  t.Method("Secret", &Tool::Secret, {Command("private too").Attribute()}, engine::MethodOptions::Private());
}
GM_REGISTER(Drill, "Tests.Debugger.Drill") {
  t.Method("Reset", &Drill::Reset);
  t.Method("Secret", &Drill::Secret);
  t.Method("Tune", &Drill::Tune, {}, engine::MethodOptions::Protected());
}

TEST(MobileDebuggerInheritanceTest, MarksAreInheritedFromTheBaseMembersADerivedClassCanSee) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("D");
  Drill* drill = go->AddComponent<Drill>();
  Tool* tool = go->AddComponent<Tool>();
  struct Case {
    engine::Component* component;
    std::vector<std::string> methods;
  } cases[] = {
      {drill, {"Reset|reset it|Tests.Debugger.Drill", "Tune|tune it|Tests.Debugger.Drill",
               "Keep|kept|Tests.Debugger.Tool"}},
      {tool, {"Reset|reset it|Tests.Debugger.Tool", "Keep|kept|Tests.Debugger.Tool",
              "Tune|tune it|Tests.Debugger.Tool", "Own|private|Tests.Debugger.Tool",
              "Secret|private too|Tests.Debugger.Tool"}},
  };
  for (const Case& c : cases) {
    MobileDebugger::Scan({engine::Ref<engine::Component>(c.component)});
    ASSERT_EQ(MobileDebugger::Minions().size(), 1u);
    std::vector<std::string> methods;
    for (auto& r : MobileDebugger::Minions()[0].methods)
      methods.push_back(r.info->name + "|" + r.attribute.description + "|" + r.info->owner->fullName);
    EXPECT_EQ(methods, c.methods) << c.component->GetType().fullName;
  }
  EXPECT_EQ(Tool::StaticType().FindMethod("Tune")->visibility, engine::Visibility::Protected);
  EXPECT_EQ(Tool::StaticType().FindMethod("Own")->visibility, engine::Visibility::Private);
  EXPECT_EQ(Tool::StaticType().FindMethod("Keep")->visibility, engine::Visibility::Public);
}

TEST(MobileDebuggerAccountTest, TheAddressComesFromTheMailAccountConfiguration) {
  setenv("GRAVELMARCH_MAIL_ADDRESS", "tools@example.test", 1);
  EXPECT_EQ(MobileDebugger::Address(), "tools@example.test");
  unsetenv("GRAVELMARCH_MAIL_ADDRESS");
}

TEST(MobileDebuggerCommandTest, ConstructorsSetOneGroupEach) {
  EXPECT_EQ(Command(3).stepInt, 3);
  EXPECT_EQ(Command(1, 9).rangeInt, std::make_pair(1, 9));
  EXPECT_EQ(Command(0.5f).stepFloat, 0.5f);
  const Command c = Command::FromJson(Command("OnChange").ToJson());
  EXPECT_EQ(c.description, "OnChange");
  EXPECT_EQ(c.rangeFloat, std::make_pair(0.f, 0.f));
}

}  // namespace
