/*
 * Tests the framework's small patterns side by side: shared event actions, saved stores, reusable
 * clones, a state machine, screen measurements and version tracking. The classes declared between
 * the tests are minimal subclasses that count calls or hold one value, so that a test can see
 * which hooks ran. Tests that need saved data create a temporary data directory before the engine,
 * so it also outlives the engine. Several tests keep an object inactive while they set it up,
 * because waking it starts the behaviour under test.
 */
#include <gtest/gtest.h>

#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/BehaviourStateMachine.h"
#include "framework/Datastores/Store.h"
#include "framework/AppVersion.h"
#include "framework/Device.h"
#include "framework/EventBus.h"
#include "framework/Prototype.h"

namespace {

using namespace CorvalleTools::Core;

struct Ping : EventBus::EventBusAction {};
struct Score : EventBus::EventBusActionOf<int> {};

TEST(EventBusTest, OneSharedActionPerClass) {
  int calls = 0, last = 0;
  auto t = EventBus::Get<Ping>().AddListener([&] { ++calls; });
  EventBus::Get<Ping>().Invoke();
  EXPECT_EQ(calls, 1);
  EventBus::Get<Score>().AddListener([&](int v) { last = v; });
  EventBus::Get<Score>().Invoke(7);
  EXPECT_EQ(last, 7);
  engine::LogCapture cap;
  // Binding a class that Get has already registered logs a message and returns the existing
  // action, so listeners added earlier are kept.
  EXPECT_EQ(&EventBus::hub().Bind<Ping>(), &EventBus::Get<Ping>());
  EXPECT_TRUE(cap.Contains("EventBusAction already registered for type"));
  // Removal needs the token that AddListener returned; afterwards a further Invoke leaves the
  // count at 1.
  EventBus::Get<Ping>().RemoveListener(t);
  EventBus::Get<Ping>().Invoke();
  EXPECT_EQ(calls, 1);
}

// These classes are used by this test alone, so the first Bind is not affected by actions
// registered elsewhere.
struct Chosen : EventBus::EventBusAction {};
struct ChosenLater : EventBus::EventBusActionOf<std::string> {};

TEST(EventBusTest, BindsAClassChosenAtRunTime) {
  // ActionType carries the class as a value, so the actions can be made from a list in a loop
  // without naming each type at the call.
  const std::vector<EventBus::ActionType> types = {EventBus::ActionType::Of<Chosen>(),
                                                   EventBus::ActionType::Of<ChosenLater>()};
  std::vector<BaseEventBusAction*> bound;
  for (const auto& type : types) bound.push_back(&EventBus::hub().Bind(type));
  EXPECT_EQ(bound[0], &EventBus::Get<Chosen>());
  EXPECT_EQ(bound[1], &EventBus::Get<ChosenLater>());
  // The cast shows that the bound object really is a ChosenLater, even though Bind returns it as
  // the common base.
  EXPECT_NE(dynamic_cast<ChosenLater*>(bound[1]), nullptr);

  engine::LogCapture cap;
  EXPECT_EQ(&EventBus::hub().Bind(types[0]), bound[0]);
  EXPECT_TRUE(cap.Contains("EventBusAction already registered for type " + types[0].name));
  EXPECT_NE(types[0].name.find("Chosen"), std::string::npos);
}

struct Progress : ElementSave {
  GM_RECORD(Progress, ElementSave)
 public:
  int level = 0;
};
GM_REGISTER(Progress, "Tests.StoreProgress") { t.Field("level", &Progress::level); }

class Chapter : public ElementSaveableOf<Progress> {
  GM_OBJECT(Chapter, ElementSaveableOf<Progress>)
 public:
  int level = -1;
  bool sawNone = false;
  // A null pointer means that nothing usable was stored. The flag tells that case apart from a
  // stored level of 0, and the starting value of -1 shows whether this method ran at all.
  void FromElementSave(const Progress* p) override {
    sawNone = !p;
    level = p ? p->level : 0;
  }
  Progress ToElementSave() const override {
    Progress p;
    p.level = level;
    return p;
  }
};
GM_REGISTER(Chapter, "Tests.StoreChapter") {}

class Chapters : public StoreSaveable<Chapter> {
  GM_OBJECT(Chapters, StoreSaveable<Chapter>)
};
GM_REGISTER(Chapters, "Tests.StoreChapters") {}

class DatastoreTest : public ::testing::Test {
 protected:
  TempDataDir dir;
  engine::Engine eng;
};

TEST_F(DatastoreTest, ElementsKeepTheirStateInOneFile) {
  auto* store = engine::Asset::Create<Chapters>("Chapters");
  store->saveName = "chapters";
  auto* a = engine::Asset::Create<Chapter>("A");
  auto* b = engine::Asset::Create<Chapter>("B");
  // The text form of a GUID has 32 hex digits and 4 hyphens, 36 characters in all.
  EXPECT_EQ(a->Guid().size(), 36u);
  EXPECT_NE(a->Guid(), b->Guid());
  store->elements = {a, b};
  int initialised = 0;
  // A callback added before initialization waits for it, while the one added afterwards runs
  // immediately, which takes the count from 1 to 2.
  a->AfterInitialization([&] { ++initialised; });
  store->Initialize();
  EXPECT_EQ(initialised, 1);
  a->AfterInitialization([&] { ++initialised; });
  EXPECT_EQ(initialised, 2);
  EXPECT_TRUE(a->sawNone);
  a->level = 3;
  b->level = 9;
  ASSERT_TRUE(store->Save());

  // A second store with the same saveName reads what the first one saved. The element a2 takes
  // over the guid of a, and that guid is the key by which it finds level 3.
  auto* again = engine::Asset::Create<Chapters>("Chapters2");
  again->saveName = "chapters";
  auto* a2 = engine::Asset::Create<Chapter>("A");
  a2->guid = a->guid;
  auto* bad = engine::Asset::Create<Chapter>("Bad");
  bad->guid = "broken";
  again->elements = {a2, bad};
  again->Initialize();
  // The bad text has to be in place before bad->Initialize() reads it. An element that can't be
  // parsed is logged as an error and then treated as if nothing were stored, without disturbing
  // a2.
  again->storeSave()->SetData("broken", "{not json");
  engine::LogCapture cap;
  bad->Initialize();
  EXPECT_EQ(a2->level, 3);
  EXPECT_TRUE(bad->sawNone);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "Stored element broken could not be read"));
  EXPECT_EQ(again->GetElementByGuid(a->guid), a2);
  EXPECT_EQ(again->GetElementByName("Bad"), nullptr);  // _name, not the asset name
  EXPECT_EQ(again->storeSave()->GetData("nobody"), "");
  again->storeSave()->SetData("x", "1");
  // Setting a key again replaces its data rather than adding a second entry.
  again->storeSave()->SetData("x", "2");
  EXPECT_EQ(again->storeSave()->GetData("x"), "2");
}

class Card : public Prototype<Card> {
  GM_OBJECT(Card, Prototype<Card>)
 public:
  // Each copy counts its own hooks, so the numbers show whether the same object was used again.
  int clones = 0, unclones = 0;
  void OnClone() override { ++clones; }
  void OnUnclone() override { ++unclones; }
};
GM_REGISTER(Card, "Tests.PrototypeCard") {}

TEST(PrototypeTest, UnclonedCopiesComeBack) {
  engine::Engine eng;
  auto* parent = engine::GameObject::Create("Deck");
  auto* root = engine::GameObject::Create("Card", parent->transform())->AddComponent<Card>();
  root->transform()->SetLocalPosition({1, 2, 3});
  // The template is switched off by the time this frame has run; clones made from it are active
  // all the same.
  eng.Step(0.01);
  EXPECT_FALSE(root->gameObject()->activeSelf());  // the template never shows
  Card* c = root->Clone();
  EXPECT_TRUE(c->gameObject()->activeSelf());
  EXPECT_EQ(c->transform()->parent(), parent->transform());
  EXPECT_EQ(c->transform()->localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(c->Original(), root);
  c->Unclone();
  EXPECT_FALSE(c->gameObject()->activeSelf());
  // Unclone keeps the copy for reuse, so the next Clone returns the same object, whose counters
  // then stand at two clones and one unclone.
  EXPECT_EQ(root->Clone(), c);
  EXPECT_EQ(c->clones, 2);
  EXPECT_EQ(c->unclones, 1);
}

TEST(PrototypeTest, AUiCloneTakesTheTemplatesRectangle) {
  engine::Engine eng;
  engine::GameObject* panel = engine::CreateUiObject("Panel");
  engine::GameObject* item = engine::CreateUiObject("Item", panel->transform());
  auto* rect = static_cast<engine::RectTransform*>(item->transform());
  // The anchors, pivot and size are set to distinct values so that a field left uncopied would
  // probably show up in the comparisons below.
  rect->SetAnchorMin({0.1f, 0.2f});
  rect->SetAnchorMax({0.9f, 0.3f});
  rect->SetPivot({0.f, 1.f});
  rect->SetSizeDelta({40.f, 12.f});
  auto* root = item->AddComponent<Card>();
  eng.Step(0.01);
  Card* c = root->Clone();
  auto* copy = dynamic_cast<engine::RectTransform*>(c->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), panel->transform());
  EXPECT_EQ(copy->anchorMin(), rect->anchorMin());
  EXPECT_EQ(copy->anchorMax(), rect->anchorMax());
  EXPECT_EQ(copy->pivot(), rect->pivot());
  EXPECT_EQ(copy->sizeDelta(), rect->sizeDelta());
  EXPECT_EQ(copy->localPosition(), rect->localPosition());
}

// The states name the machine as a template argument, so it has to be declared before them
// although its definition comes after.
class Machine;
class Idle : public State<Machine> {
  GM_OBJECT(Idle, State<Machine>)
};
class Running : public State<Machine> {
  GM_OBJECT(Running, State<Machine>)
 public:
  int updates = 0, starts = 0, ends = 0;
  void StartState() override {
    State<Machine>::StartState();
    ++starts;
  }
  void EndState() override {
    State<Machine>::EndState();
    ++ends;
  }
  void UpdateState() override { ++updates; }
};
class Machine : public BehaviourStateMachine<Machine> {
  GM_OBJECT(Machine, BehaviourStateMachine<Machine>)
};
GM_REGISTER(Idle, "Tests.StateIdle") {}
GM_REGISTER(Running, "Tests.StateRun") {}
GM_REGISTER(Machine, "Tests.StateMachine") {}

TEST(StateMachineTest, SwitchesBetweenItsStates) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Bot");
  // The object stays inactive until both states are attached, so they are already there when the
  // machine wakes and gathers its states.
  go->SetActive(false);
  auto* idle = go->AddComponent<Idle>();
  auto* run = go->AddComponent<Running>();
  auto* m = go->AddComponent<Machine>();
  go->SetActive(true);
  ASSERT_EQ(m->States().size(), 2u);
  EXPECT_EQ(m->CurrentState(), nullptr);
  // Lookup goes by the concrete class: the shared base type finds nothing, although both states
  // derive from it.
  EXPECT_EQ(m->GetState(State<Machine>::StaticType()), nullptr);
  m->SwitchToState(Running::StaticType());
  EXPECT_TRUE(run->Activate());
  // Switching to the state that is already current does nothing, so there is still one start and
  // no end.
  m->SwitchToState(run);
  EXPECT_EQ(run->starts, 1);
  EXPECT_EQ(run->ends, 0);
  eng.StepFrames(3);
  EXPECT_EQ(run->updates, 3);
  m->SwitchToState(engine::GameObject::StaticType());  // no such state: stays
  EXPECT_EQ(m->CurrentState(), run);
  // DisableState clears the machine's current state even when called on another state: here it is
  // called on idle while run is current.
  idle->DisableState();
  EXPECT_EQ(m->CurrentState(), nullptr);
  EXPECT_FALSE(run->Activate());
}

TEST(DeviceTest, RatioEventAndDensity) {
  TempDataDir dir;
  engine::Engine eng;
  engine::Screen::SetResolution(1080, 1920);
  // With no density reported, PxPerCm falls back to 160 dpi: 160 / 2.54 is about 62.99.
  engine::Screen::SetDpi(0.f);
  auto* d = engine::GameObject::Create("Device")->AddComponent<Device>();
  ASSERT_NE(d, nullptr);
  int changes = 0;
  auto t = Device::OnRatioChanged().Subscribe([&] { ++changes; });
  // The first frame only records the ratio and raises no event. After the turn to landscape, two
  // frames raise a single event, because the ratio changes only once.
  eng.Step(0.01);
  EXPECT_EQ(changes, 0);
  engine::Screen::SetResolution(1920, 1080);
  eng.Step(0.01);
  eng.Step(0.01);
  EXPECT_EQ(changes, 1);
  engine::Screen::SetResolution(1080, 1920);
  eng.Step(0.01);
  EXPECT_NEAR(Device::PxPerCm(), 62.99f, 0.01f);
  // The diagonal of 1080 x 1920 is about 2203 pixels, which gives 5.0 inches at 440 dpi and 11.0
  // inches at 200 dpi.
  engine::Screen::SetDpi(440.f);  // a 5 inch phone
  EXPECT_TRUE(Device::IsPhone());
  engine::Screen::SetDpi(200.f);  // 11 inches
  EXPECT_TRUE(Device::IsTablet());
  // The event is static and outlives this test, so the listener must go before the local counter
  // it refers to does.
  Device::OnRatioChanged().Unsubscribe(t);
}

TEST(AppVersionTest, FirstLaunchOfAVersionCountsAsAnUpdate) {
  // The directory is shared by both engines below, so the second run finds the version stored by
  // the first.
  TempDataDir dir;
  {
    engine::Engine eng;
    engine::Application::SetVersion("1.2");
    auto* go = engine::GameObject::Create("Version");
    // While the object is inactive the version check has not run yet, so the callback can be
    // registered ahead of it.
    go->SetActive(false);
    auto* v = go->AddComponent<AppVersion>();
    std::vector<std::string> seen;
    v->WhenUpdated([&](const std::string& a, const std::string& b) { seen = {a, b}; });
    go->SetActive(true);
    // With no version stored, the previous one is reported as 0.0.0. A callback added after the
    // check is called at once with the same pair.
    EXPECT_EQ(seen, (std::vector<std::string>{"0.0.0", "1.2"}));
    std::vector<std::string> late;
    v->WhenUpdated([&](const std::string& a, const std::string& b) { late = {a, b}; });
    EXPECT_EQ(late, seen);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AppVersion"), "1.2");
  }
  engine::Engine eng;
  engine::Application::SetVersion("1.2");
  auto* go = engine::GameObject::Create("Version");
  go->SetActive(false);
  auto* v = go->AddComponent<AppVersion>();
  bool called = false;
  v->WhenUpdated([&](const std::string&, const std::string&) { called = true; });
  go->SetActive(true);
  EXPECT_FALSE(called);
  // The flag is static, so the update seen by the first engine must not carry over into this run.
  EXPECT_FALSE(AppVersion::hasBeenUpdated());
}

}  // namespace
