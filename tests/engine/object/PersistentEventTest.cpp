/*
 * Checks event call lists that are stored as data: loading them from JSON, raising them, writing
 * them back, copying them with an object tree, and rejecting malformed ones. An entry names a
 * target by id, a registered method and at most one fixed argument. Build loads a template of two
 * Speakers, and raising Root's event makes them report into a shared list that the tests compare.
 * Stored calls run before listeners subscribed from code, and only the stored ones are copied
 * along with the object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/PersistentEvent.h"
#include "engine/reflect/ObjectFields.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"

namespace {

// Shared by all Speakers and alive for the whole program, so the fixture's constructor must empty
// it before each test.
std::vector<std::string>& Said() {
  static std::vector<std::string> said;
  return said;
}

class Speaker : public engine::Behaviour {
  GM_OBJECT(Speaker, engine::Behaviour)
 public:
  // Passes an int to listeners subscribed from code; stored calls use the argument in their own
  // entry.
  engine::PersistentEvent<int> onDone;
  // Counted per instance, which tells a copied Speaker from its original.
  int calls = 0;
  void Say() { Note("Say"); }
  void SayInt(int v) { Note("Int " + std::to_string(v)); }
  // std::to_string(0.5f) gives "0.500000"; the first four characters leave "0.50".
  void SayFloat(float v) { Note("Float " + std::to_string(v).substr(0, 4)); }
  void SayText(std::string v) { Note("Text " + v); }
  void SayFlag(bool v) { Note(v ? "Flag on" : "Flag off"); }
  void SayObject(engine::Ref<engine::GameObject> o) { Note("Object " + (o ? o->name() : std::string("none"))); }

 private:
  void Note(const std::string& what) {
    ++calls;
    // The object's name goes in front, so the list shows which Speaker was called as well as what
    // was said.
    Said().push_back(gameObject()->name() + ": " + what);
  }
};
// The names given here are the ones the JSON entries use. The parameter type counts too: an entry
// whose argument has another type does not match.
GM_REGISTER(Speaker, "Tests.Speaker") {
  t.Field("onDone", &Speaker::onDone);
  t.Method("Say", &Speaker::Say);
  t.Method("SayInt", &Speaker::SayInt);
  t.Method("SayFloat", &Speaker::SayFloat);
  t.Method("SayText", &Speaker::SayText);
  t.Method("SayFlag", &Speaker::SayFlag);
  t.Method("SayObject", &Speaker::SayObject);
}

// A template: Root (Speaker 10, raising) with child Ear (Speaker 20); `calls` is Root's onDone list.
engine::GameObject* Build(engine::Engine& eng, const std::string& calls) {
  // The text in calls is pasted in unchanged as the value of onDone, so a test can also pass a
  // list of the wrong shape. Building then throws a DataError.
  engine::SceneBuilder builder(eng, engine::Json::parse(R"({"name": "Root", "id": 1, "components": [
      {"type": "Tests.Speaker", "id": 10, "onDone": )" + calls + R"(}],
    "children": [{"name": "Ear", "id": 2, "components": [{"type": "Tests.Speaker", "id": 20}]}]})"),
                               "Templates/Talk.json");
  // The builder works in portions, so it is stepped until it reports that it is done; the roots
  // are taken after that.
  while (!builder.Step(100)) {}
  return builder.TakeRoots().front();
}

// One entry for a call without an argument and one for each kind of argument. Id 10 is Root's
// Speaker, 20 is Ear's, and 1 is the Root object itself.
const char* kEveryArgument = R"([
    {"target": {"ref": 20}, "method": "Say"},
    {"target": {"ref": 10}, "method": "SayInt", "argument": {"int": 4}},
    {"target": {"ref": 20}, "method": "SayFloat", "argument": {"float": 0.5}},
    {"target": {"ref": 20}, "method": "SayText", "argument": {"string": "Win"}},
    {"target": {"ref": 20}, "method": "SayFlag", "argument": {"bool": true}},
    {"target": {"ref": 20}, "method": "SayObject", "argument": {"object": {"ref": 1}}}])";

class PersistentEventTest : public ::testing::Test {
 protected:
  PersistentEventTest() { Said().clear(); }
  engine::Engine eng;
};

TEST_F(PersistentEventTest, LoadedCallsRunInOrderThenTheRunTimeListeners) {
  engine::GameObject* root = Build(eng, kEveryArgument);
  auto* speaker = root->GetComponent<Speaker>();
  int payload = 0;
  speaker->onDone.Subscribe([&](int v) { payload = v; Said().push_back("listener"); });
  // The 7 reaches only the listener. The stored SayInt call says 4, the number in its entry.
  speaker->onDone.Raise(7);
  EXPECT_EQ(Said(), (std::vector<std::string>{"Ear: Say", "Root: Int 4", "Ear: Float 0.50", "Ear: Text Win",
                                              "Ear: Flag on", "Ear: Object Root", "listener"}));
  EXPECT_EQ(payload, 7);
  // Written back the way it was read (targets as instance ids).
  engine::Json written = engine::WriteObjectFields(*speaker)["onDone"], read = engine::Json::parse(kEveryArgument);
  ASSERT_EQ(written.size(), read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(written[i]["method"], read[i]["method"]);
    // The first entry has no argument, so null stands in for it and is compared with what was
    // written.
    const engine::Json argument = read[i].value("argument", engine::Json());
    // The written reference holds an instance id instead of the template's id 1, so only its
    // presence can be checked.
    if (argument.contains("object")) EXPECT_TRUE(written[i]["argument"]["object"].contains("ref"));
    else EXPECT_EQ(written[i]["argument"], argument);
    EXPECT_TRUE(written[i]["target"].contains("ref"));
  }
}

TEST_F(PersistentEventTest, EntryWithAGoneTargetOrUnknownMethodIsSkippedWithOneWarning) {
  // Six of the seven entries cannot run: an unknown method, a string for an int, a missing
  // argument, no target, a GameObject without that method, and a target destroyed below. The last
  // one is good and shows that the others do not stop the list.
  engine::GameObject* root = Build(eng, R"([
      {"target": {"ref": 10}, "method": "Shout"},
      {"target": {"ref": 10}, "method": "SayInt", "argument": {"string": "four"}},
      {"target": {"ref": 10}, "method": "SayInt"},
      {"method": "Say"},
      {"target": {"ref": 1}, "method": "Say"},
      {"target": {"ref": 20}, "method": "Say"},
      {"target": {"ref": 10}, "method": "Say"}])");
  auto* speaker = root->GetComponent<Speaker>();
  // Destroys Ear after loading, so the entry for id 20 was valid when read and loses its target
  // before the first raise.
  engine::Object::DestroyImmediate(root->transform()->GetChild(0)->gameObject());
  engine::LogCapture capture;
  speaker->onDone.Raise(0);
  speaker->onDone.Raise(0);
  EXPECT_EQ(Said(), (std::vector<std::string>{"Root: Say", "Root: Say"}));
  // Two raises meet the six bad entries twelve times, yet each entry warns only once.
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 6) << ::testing::PrintToString(capture.Texts());
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "\"Shout\" skipped: Tests.Speaker \"Root\" has no such method taking no argument"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "\"SayInt\" skipped: Tests.Speaker \"Root\" has no such method taking a string"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "\"Say\" skipped: its target is missing or gone"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "\"Say\" skipped: GameObject \"Root\" has no such method taking no argument"));
}

TEST_F(PersistentEventTest, CopyPointsIntoTheCopiedTree) {
  engine::GameObject* outside = engine::GameObject::Create("Outside");
  auto* far = outside->AddComponent<Speaker>();
  engine::GameObject* root = Build(eng, R"([{"target": {"ref": 20}, "method": "SayObject", "argument": {"object": {"ref": 2}}}])");
  auto* original = root->GetComponent<Speaker>();
  // Adds a second stored call from code, aimed at an object outside the tree that is about to be
  // copied.
  original->onDone.persistentCalls().push_back({});
  original->onDone.persistentCalls().back().target = far;
  original->onDone.persistentCalls().back().method = "Say";
  original->onDone.Subscribe([](int) { Said().push_back("runtime listener"); });

  engine::GameObject* copy = engine::Instantiate(*root);
  auto* copied = copy->GetComponent<Speaker>();
  auto* copiedEar = copy->transform()->GetChild(0)->gameObject()->GetComponent<Speaker>();
  const auto& calls = copied->onDone.persistentCalls();
  ASSERT_EQ(calls.size(), 2u);
  // References within the copied tree are redirected to the matching parts of the copy, for the
  // target as well as for an object argument.
  EXPECT_EQ(calls[0].target.get(), copiedEar);
  EXPECT_EQ(calls[0].argument.objectValue.get(), copiedEar->gameObject());
  EXPECT_EQ(calls[1].target.get(), far);  // outside the tree: unchanged
  copied->onDone.Raise(0);
  EXPECT_EQ(copiedEar->calls, 1);
  // The original's Ear stays at zero, so raising the copy's event did not reach back into the
  // original tree.
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->GetComponent<Speaker>()->calls, 0);
  EXPECT_EQ(far->calls, 1);
  EXPECT_EQ(Said().size(), 2u);  // run-time listeners stay with the original
}

TEST_F(PersistentEventTest, MalformedEntryIsADataErrorWithItsPath) {
  // The expected path is relative to the first component and names the smallest part at fault: the
  // whole argument when it has two values, the key when its type is unknown, the list itself when
  // it is not an array.
  struct Case {
    const char* calls;
    const char* path;
  } cases[] = {{R"([{"target": {"ref": 20}, "method": "SayInt", "argument": {"int": 1, "float": 2}}])", "/onDone/0/argument"},
               {R"([{"target": {"ref": 20}, "method": "SayInt", "argument": {"long": 1}}])", "/onDone/0/argument/long"},
               {R"([{"target": {"ref": 20}, "method": "SayInt", "argument": {"int": 1.5}}])", "/onDone/0/argument/int"},
               {R"([{"target": {"ref": 99}, "method": "Say"}])", "/onDone/0/target"},
               {R"({"target": {"ref": 20}})", "/onDone"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.calls);
    try {
      Build(eng, c.calls);
      // Reached only if Build did not throw, which would mean that the bad entry was accepted.
      ADD_FAILURE() << "loaded";
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.file(), "Templates/Talk.json");
      // The Speaker is the first component of the root, hence the prefix /components/0.
      EXPECT_EQ(e.path(), std::string("/components/0") + c.path) << e.what();
    }
  }
}

TEST_F(PersistentEventTest, ButtonClickListComesFromTheTemplate) {
  engine::SceneBuilder builder(eng, engine::Json::parse(R"({"name": "Play", "components": [
      {"type": "Tests.Speaker", "id": 5},
      {"type": "Button", "onClick": [{"target": {"ref": 5}, "method": "SayText", "argument": {"string": "clicked"}}]}]})"),
                               "Templates/Play.json");
  while (!builder.Step(100)) {}
  // The button is clicked on a copy of the template. The expected name "Play(Clone)" shows that
  // the stored call went to the copy's Speaker.
  engine::GameObject* live = engine::Instantiate(*builder.TakeRoots().front());
  auto* button = live->GetComponent<engine::Button>();
  // Subscribed on the copy, because listeners added from code are not carried over by copying.
  button->onClick().Subscribe([] { Said().push_back("code"); });
  button->Click();
  EXPECT_EQ(Said(), (std::vector<std::string>{"Play(Clone): Text clicked", "code"}));
}

}  // namespace
