/*
 * Writes JSON scenes, assets and templates into a temporary folder, starts an engine on it and
 * checks what loading builds or refuses. Tuning and Holder are the registered types the JSON
 * names: Holder refers to a Tuning asset and to another object, so one component exercises both
 * kinds of reference. A test writes its files first, then calls Start, then loads through the
 * scene manager or the asset database. The failure tests check the file, path and expectation in
 * the error, and several also compare object counts to prove that nothing was left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"

namespace {

class Tuning : public engine::Asset {
  GM_OBJECT(Tuning, engine::Asset)
 public:
  // These defaults stay in place for members the JSON omits, as count does in the async test.
  float speed = 1.f;
  int count = 3;
  std::string label = "x";
};
// The string is the name that "type" uses in the JSON; the field names are the member keys
// accepted there.
GM_REGISTER(Tuning, "Tests.Tuning") {
  t.Field("speed", &Tuning::speed);
  t.Field("count", &Tuning::count);
  t.Field("label", &Tuning::label);
}

class Holder : public engine::Behaviour {
  GM_OBJECT(Holder, engine::Behaviour)
 public:
  engine::Ref<Tuning> tuning;
  engine::Ref<engine::GameObject> friendObject;
  int awoken = 0;
  void Awake() override { ++awoken; }
};
GM_REGISTER(Holder, "Tests.Holder") {
  t.Field("tuning", &Holder::tuning);
  t.Field("friendObject", &Holder::friendObject);
}

class SceneLoadingTest : public ::testing::Test {
 protected:
  // The process id separates test programs running side by side, and the counter separates
  // fixtures within one process, so no two share a folder.
  SceneLoadingTest() : root(std::filesystem::temp_directory_path() / ("gm-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++))) {
    std::filesystem::create_directories(root / "Scenes");
    std::filesystem::create_directories(root / "Data");
  }
  ~SceneLoadingTest() override { std::filesystem::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before an
    // engine reads it. The subfolder must exist already; tests that use Templates create it
    // themselves.
    std::ofstream(root / rel) << text;
  }
  engine::Engine& Start() {
    // make_unique builds the new engine before the assignment destroys the old one, so loops that
    // start several reset eng at the end of each pass.
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{0.02, root.string()});
    return *eng;
  }
  static inline int counter = 0;
  std::filesystem::path root;
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(SceneLoadingTest, AsyncLoadShowsProgressThenActivatesOnALaterFrame) {
  Write("Data/Fast.json", R"({"type": "Tests.Tuning", "speed": 4.5})");
  // Holder on object 1 refers to object 2, which appears later in the text as its child, so the
  // reference can be resolved only after the child has been read.
  Write("Scenes/Level.json", R"({"type": "Scene", "objects": [
    {"name": "Root", "id": 1, "components": [{"type": "Tests.Holder", "tuning": {"asset": "Data/Fast"}, "friendObject": {"ref": 2}}],
     "children": [{"name": "Friend", "id": 2, "transform": {"position": {"x": 1}}}]}
  ]})");
  Write("build.json", R"({"scenes": ["Scenes/Level"]})");
  auto& e = Start();
  ASSERT_TRUE(e.scenes().LoadBuildList("build"));
  int loadedEvents = 0;
  auto tok = e.scenes().sceneLoaded.Subscribe([&](engine::Scene&, engine::LoadSceneMode) { ++loadedEvents; });
  // The index refers to the build list loaded above, where entry 0 is Scenes/Level.
  auto op = e.scenes().LoadSceneAsync(0);
  std::vector<float> progress;
  // The limit of 20 frames makes a stuck load fail the assertion below instead of looping forever.
  while (!op->isDone() && progress.size() < 20) {
    e.Step(0.02);
    progress.push_back(op->progress());
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(progress.back(), 1.f);
  // Progress holds at 0.9 when loading is done but the scene is not yet active, and the jump to 1
  // comes on a later frame. The index relies on at least two recorded frames.
  EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_EQ(loadedEvents, 1);
  auto* holder = engine::FindObjectOfType<Holder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->awoken, 1);
  ASSERT_TRUE(holder->tuning);
  EXPECT_FLOAT_EQ(holder->tuning->speed, 4.5f);
  EXPECT_EQ(holder->tuning->count, 3);  // absent member keeps its default
  ASSERT_TRUE(holder->friendObject);
  EXPECT_EQ(holder->friendObject->name(), "Friend");
  EXPECT_EQ(op->scene()->buildIndex(), 0);

  auto unload = e.scenes().UnloadSceneAsync(*op->scene());
  e.Step(0.02);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(engine::FindObjectOfType<Holder>(), nullptr);
  e.scenes().sceneLoaded.Unsubscribe(tok);
}

TEST_F(SceneLoadingTest, BadDataNamesFilePathAndExpectationAndLeavesNothing) {
  // Each case pairs a broken scene with fragments of the path and expectation to report. "tunning"
  // is misspelt on purpose: an unknown member is an error and is not skipped. In the second case
  // object A is valid and precedes the bad one, so it must be discarded too. The last text is not
  // valid JSON, so only a slash is looked for in its path.
  struct Case {
    std::string scene, pathFragment, expectFragment;
  } cases[] = {
      {R"({"type": "Scene", "objects": [{"name": "A", "components": [{"type": "Tests.Nope"}]}]})", "/objects/0/components/0", "known component type"},
      {R"({"type": "Scene", "objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Tests.Holder", "tuning": 5}]}]})", "/objects/1/components/0/tuning", "null, {\"ref\": id}"},
      {R"({"type": "Scene", "objects": [{"name": "A", "components": [{"type": "Tests.Holder", "tunning": null}]}]})", "tunning", "a field of Tests.Holder"},
      {R"({"type": "Scene", "objects": [{"name": "A", "components": [{"type": "Tests.Holder", "tuning": {"asset": "Data/Missing"}}]}]})", "tuning", "existing asset"},
      {R"({"type": "Scene", "objects": [ {"name": "A",]})", "/", "valid JSON"},
  };
  for (auto& c : cases) {
    Write("Scenes/Bad.json", c.scene);
    auto& e = Start();
    engine::LogCapture capture;
    const std::size_t before = e.objectCount();
    try {
      // An additive load leaves existing scenes in place, so the object counts before and after
      // can be compared directly.
      e.scenes().LoadScene("Scenes/Bad", engine::LoadSceneMode::Additive);
      ADD_FAILURE() << "no error for " << c.scene;
    } catch (const engine::DataError& err) {
      EXPECT_NE(err.file().find("Bad.json"), std::string::npos);
      EXPECT_NE(err.path().find(c.pathFragment), std::string::npos) << err.what() << " path=" << err.path();
      EXPECT_NE(err.expected().find(c.expectFragment), std::string::npos) << err.what();
    }
    EXPECT_EQ(e.objectCount(), before) << c.scene;
    eng.reset();
  }
}

TEST_F(SceneLoadingTest, AssetErrorLeavesNoHalfLoadedAsset) {
  // speed is valid and count is not, so an asset handed out with only the good member filled in
  // would show up here.
  Write("Data/Broken.json", R"({"type": "Tests.Tuning", "speed": 2, "count": "three"})");
  auto& e = Start();
  engine::LogCapture capture;
  // Load answers a bad file with null and a logged error, while LoadOrThrow, used in other tests,
  // raises the DataError.
  EXPECT_EQ(e.assets().Load<Tuning>("Data/Broken"), nullptr);
  EXPECT_FALSE(e.assets().IsLoaded("Data/Broken"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "/count: expected an integer"));
}

TEST_F(SceneLoadingTest, KeptAcrossLoadsSurvivesSingleLoad) {
  Write("Scenes/A.json", R"({"type": "Scene", "objects": [{"name": "InA"}]})");
  Write("Scenes/B.json", R"({"type": "Scene", "objects": [{"name": "InB"}]})");
  auto& e = Start();
  e.scenes().LoadScene("Scenes/A");
  auto* keeper = engine::GameObject::Create("Keeper");
  e.scenes().DontDestroyOnLoad(*keeper);
  // The Ref tells whether the object is still alive, which the raw pointer cannot do after a load.
  engine::Ref<engine::GameObject> keep(keeper);
  // Without a mode the load replaces the open scene, so InA goes and only the object marked above
  // is carried over.
  e.scenes().LoadScene("Scenes/B");
  EXPECT_TRUE(keep);
  EXPECT_EQ(engine::GameObject::Find("InA"), nullptr);
  EXPECT_NE(engine::GameObject::Find("InB"), nullptr);
  EXPECT_EQ(e.scenes().activeScene().name(), "B");
}

// A number beyond double range fails in the parser, before any field is read.
TEST_F(SceneLoadingTest, NumberOutOfRangeIsADataErrorInAssetsTemplatesAndScenes) {
  Write("Data/Huge.json", R"({"type": "Tests.Tuning", "speed": -1e400})");
  std::filesystem::create_directories(root / "Templates");
  Write("Templates/Huge.json", R"({"type": "GameObject", "name": "T", "transform": {"position": {"x": -1e400}}})");
  Write("Scenes/Huge.json", R"({"type": "Scene", "objects": [{"name": "A", "layer": 1e400}]})");
  // The path is compared in full here, so even an error raised while parsing must name the exact
  // member.
  struct Case {
    const char* file;
    const char* path;
  } cases[] = {{"Data/Huge", "/speed"}, {"Templates/Huge", "/transform/position/x"}, {"Scenes/Huge", "/objects/0/layer"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto& e = Start();
    try {
      // rfind with position 0 matches only at the start, making this a prefix test that sends
      // scenes to the scene manager and the rest to the asset database.
      if (std::string(c.file).rfind("Scenes/", 0) == 0) e.scenes().LoadScene(c.file, engine::LoadSceneMode::Additive);
      else e.assets().LoadOrThrow(c.file);
      ADD_FAILURE() << "loaded";
    } catch (const engine::DataError& err) {
      EXPECT_NE(err.file().find(std::string(c.file) + ".json"), std::string::npos) << err.what();
      EXPECT_EQ(err.path(), c.path) << err.what();
      EXPECT_NE(err.expected().find("number overflow"), std::string::npos) << err.what();
    }
    eng.reset();
  }
}

TEST_F(SceneLoadingTest, ChildrenNestedBeyondTheBoundAreRefusedWithoutOverflowingTheStack) {
  // Builds the text with loops, so making a deep chain needs no recursion here. A depth of 2 gives
  // N, N, Leaf, with two parents above the leaf.
  auto chain = [](int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({"name": "N", "children": [)";
    s += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
  };
  Write("Scenes/Deep.json", R"({"type": "Scene", "objects": [)" + chain(200000) + "]}");
  Write("Scenes/Tall.json", R"({"type": "Scene", "objects": [)" + chain(100) + "]}");
  auto& e = Start();
  try {
    e.scenes().LoadScene("Scenes/Deep", engine::LoadSceneMode::Additive);
    ADD_FAILURE() << "loaded";
  } catch (const engine::DataError& err) {
    EXPECT_NE(err.file().find("Deep.json"), std::string::npos);
    EXPECT_NE(err.expected().find("nested at most"), std::string::npos) << err.what();
  }
  // Runs on the same engine after the refusal, which shows that the failed load did not block
  // later ones.
  e.scenes().LoadScene("Scenes/Tall", engine::LoadSceneMode::Additive);
  engine::GameObject* leaf = engine::GameObject::Find("Leaf");
  ASSERT_NE(leaf, nullptr);
  int depth = 0;
  // Counts the ancestors of the leaf: one for each of the 100 "N" objects, as the scene itself
  // adds no transform.
  for (engine::Transform* t = leaf->transform()->parent(); t; t = t->parent()) ++depth;
  EXPECT_EQ(depth, 100);
}

// Templates are cached only once built, so each reference back used to start another build.
// A rooted path joined to the assets folder would replace it and read any file on the machine.
TEST_F(SceneLoadingTest, AssetPathsNeverLeaveTheAssetsFolder) {
  // Placed beside the assets folder and filled with a valid Tuning, so a refusal can only come
  // from the path.
  const auto outside = root.parent_path() / (root.filename().string() + "-outside.json");
  std::ofstream(outside) << R"({"type": "Tests.Tuning", "count": 9})";
  engine::Engine& e = Start();
  std::string rooted = outside.string();
  // Drops the five characters of ".json", because asset paths are given without the extension.
  rooted.resize(rooted.size() - 5);
  // Tries both ways out of the folder: an absolute path and a relative one that climbs with "..".
  for (const std::string& path : {rooted, "../" + outside.stem().string()}) {
    SCOPED_TRACE(path);
    try {
      e.assets().LoadOrThrow(path);
      ADD_FAILURE() << "loaded";
    } catch (const engine::DataError& err) {
      EXPECT_EQ(err.expected(), "a path inside the assets folder");
    }
  }
  // The file lies outside root, so the fixture's cleanup would not remove it.
  std::filesystem::remove(outside);
}

TEST_F(SceneLoadingTest, TemplateThatRefersBackToItselfIsReportedAsACycle) {
  std::filesystem::create_directories(root / "Templates");
  // Makes a template whose Holder refers to target as an asset, so building the template requires
  // target to be loaded as well.
  auto holderOf = [](const std::string& target) {
    return R"({"type": "GameObject", "name": "T", "components": [{"type": "Tests.Holder", "friendObject": {"asset": ")" +
           target + R"("}}]})";
  };
  Write("Templates/Self.json", holderOf("Templates/Self"));
  Write("Templates/A.json", holderOf("Templates/B"));
  Write("Templates/B.json", holderOf("Templates/A"));
  // The chain starts at the requested template and ends at the repeated one, so a cycle of two
  // lists three names.
  struct Case {
    const char* path;
    const char* chain;
  } cases[] = {{"Templates/Self", "(Templates/Self -> Templates/Self)"},
               {"Templates/A", "(Templates/A -> Templates/B -> Templates/A)"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto& e = Start();
    engine::LogCapture capture;
    const std::size_t before = e.objectCount();
    EXPECT_THROW(e.assets().LoadOrThrow(c.path), engine::DataError);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, c.chain));
    EXPECT_FALSE(e.assets().IsLoaded(c.path));
    // Objects already built for the unfinished templates must be gone again, or the count would
    // have grown.
    EXPECT_EQ(e.objectCount(), before);
    eng.reset();
  }
}

}  // namespace
