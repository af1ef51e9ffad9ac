/*
 * Checks when and in which order the engine calls a component's callbacks. Probe components write
 * each callback into a journal, and the tests compare that journal after creating, stepping,
 * deactivating or destroying objects. The journal is a global pointer to the fixture's log,
 * because the components have no link to the fixture. Several tests step once and clear the log
 * first, so that the one-time Awake, OnEnable and Start entries do not mix with the calls under
 * test.
 */
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace {

// Null outside a running test; Note then records nothing.
std::vector<std::string>* journal = nullptr;

class Probe : public engine::Behaviour {
  GM_OBJECT(Probe, engine::Behaviour)
 public:
  // Adding a Probe to an active object runs Awake and OnEnable before the caller can set this, so
  // those entries still begin with "p".
  std::string label = "p";
  void Note(const char* what) {
    if (journal) journal->push_back(label + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class EarlyProbe : public Probe {
  GM_OBJECT(EarlyProbe, Probe)
};

class Thrower : public engine::Behaviour {
  GM_OBJECT(Thrower, engine::Behaviour)
 public:
  void Update() override { throw std::runtime_error("boom"); }
};
GM_REGISTER(Thrower, "Tests.Thrower") {}

GM_REGISTER(Probe, "Tests.Probe") { t.Field("label", &Probe::label); }
// Lower numbers run earlier, so -100 goes ahead of Probe, which sets no order.
GM_REGISTER(EarlyProbe, "Tests.EarlyProbe") { t.ExecutionOrder(-100); }

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  // Runs before the fixture's members are destroyed, so callbacks made while the engine shuts down
  // are not written to the log.
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> log;
  engine::Engine eng;
};

TEST_F(LifecycleTest, CallbacksRunInTheWrittenOrder) {
  auto* go = engine::GameObject::Create("A");
  go->AddComponent<Probe>();
  // Both calls happen inside AddComponent, before any step.
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  log.clear();
  eng.Step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
  log.clear();
  // Destroy only marks the object: it still gets the Update and LateUpdate of the next step and is
  // torn down after them.
  engine::Object::Destroy(go);
  EXPECT_TRUE(log.empty());
  // The total of 0.03 s does not reach a second fixed step, so no FixedUpdate appears.
  eng.Step(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, RefReadsNoneAfterDestroyAtEndOfFrame) {
  auto* go = engine::GameObject::Create("A");
  auto* p = go->AddComponent<Probe>();
  engine::Ref<Probe> ref(p);
  engine::Ref<engine::GameObject> goRef(go);
  engine::Object::Destroy(go);
  // The reference stays valid until the frame that carries out the destruction has ended.
  EXPECT_TRUE(ref);
  eng.Step(0.01);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
  auto* go = engine::GameObject::Create("A");
  engine::Ref<engine::GameObject> ref(go);
  engine::Object::Destroy(go, 0.25f);
  // Four steps make 0.2 s, short of 0.25; the fifth reaches it.
  for (int i = 0; i < 4; ++i) eng.Step(0.05);
  EXPECT_TRUE(ref);
  eng.Step(0.05);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DeactivatingCascadesAndReactivatingDoesNotAwakeAgain) {
  auto* parent = engine::GameObject::Create("Parent");
  auto* child = engine::GameObject::Create("Child", parent->transform());
  child->AddComponent<Probe>()->label = "c";
  eng.Step(0.01);
  log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child keeps its own flag; only its state within the hierarchy changes, which is why it
  // comes back with the parent.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
  log.clear();
  eng.Step(0.01);
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  auto* go = engine::GameObject::Create("A");
  go->SetActive(false);
  // On an inactive object Awake is put off until the first activation.
  go->AddComponent<Probe>();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, ExecutionOrderSortsPerFrameCalls) {
  auto* go = engine::GameObject::Create("A");
  // Added first on purpose, so that only the execution order can put "early" in front.
  go->AddComponent<Probe>()->label = "late";
  go->AddComponent<EarlyProbe>()->label = "early";
  // Takes Start out of the way. Both steps together make 0.01 s, too little for a fixed step.
  eng.Step(0.005);
  log.clear();
  eng.Step(0.005);
  EXPECT_EQ(log, (std::vector<std::string>{"early.Update", "late.Update", "early.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  auto* go = engine::GameObject::Create("A");
  go->AddComponent<Probe>();
  eng.Step(0.001);
  log.clear();
  eng.Step(0.05);  // 0.051 s in: two fixed steps
  EXPECT_EQ(std::count(log.begin(), log.end(), "p.FixedUpdate"), 2);
  engine::Time::SetTimeScale(0);
  log.clear();
  // At time scale 0 no scaled time passes, so no fixed step comes due, yet Update still runs once
  // per frame.
  eng.Step(0.5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p.FixedUpdate"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p.Update"), 1);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedWithObjectName) {
  engine::LogCapture capture;
  auto* go = engine::GameObject::Create("Bomb");
  go->AddComponent<Thrower>();
  // Added after the thrower, so its Update entry shows that the exception did not stop the rest of
  // the frame.
  go->AddComponent<Probe>();
  eng.Step(0.01);
  ASSERT_EQ(capture.Count(engine::LogType::Exception), 1);
  // The object's name is looked for in the stack trace field, not in the message text.
  EXPECT_NE(capture.Messages()[0].stackTrace.find("Bomb"), std::string::npos);
  EXPECT_NE(std::find(log.begin(), log.end(), "p.Update"), log.end());
}

}  // namespace
