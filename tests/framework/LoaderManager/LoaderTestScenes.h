#pragma once
#include <string>

#include "core/TempAssets.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "framework/LoaderManager/LoaderManager.h"
#include "framework/LoaderManager/SceneData.h"

// A small build list of level scenes for loader tests: 0 "Scenes/Start", 1 "Scenes/LevelA",
// 2 "Scenes/LevelB" (both with a SceneContent root below a plain root), 3 "Scenes/NoContent".
class LoaderTestScenes {
 public:
  explicit LoaderTestScenes(engine::Engine& eng) {
    files_.Write("Scenes/Start", R"({"type": "Scene", "objects": []})");
    for (const char* name : {"LevelA", "LevelB"})
      files_.Write(std::string("Scenes/") + name,
                   std::string(R"J({"type": "Scene", "objects": [{"name": "Lights"}, {"name": "Holder", "children": [)J") +
                       R"J({"name": ")J" + name + R"J((Clone)", "components": [{"type": "Game.BasicSceneLevel"}]}]}]})J");
    files_.Write("Scenes/NoContent", R"({"type": "Scene", "objects": [{"name": "Nothing"}]})");
    eng.assets().SetRoot(files_.root());
    eng.scenes().SetBuildList({"Scenes/Start", "Scenes/LevelA", "Scenes/LevelB", "Scenes/NoContent"});
  }

  static CorvalleTools::LoaderManager::SceneData* Data(const std::string& name, int buildIndex) {
    auto* d = engine::Asset::Create<CorvalleTools::LoaderManager::SceneData>(name);
    d->_sceneReference.sceneBuildIndex = buildIndex;
    return d;
  }
  static CorvalleTools::LoaderManager::LoaderManager* Manager() {
    return engine::GameObject::Create("Loader")->AddComponent<CorvalleTools::LoaderManager::LoaderManager>();
  }
  // Steps frames of 1/60 s until `done` holds, at most `maxFrames`; true when it held.
  template <class F>
  static bool StepUntil(engine::Engine& eng, F done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) eng.Step(1.0 / 60.0);
    return done();
  }
  const TempAssets& files() const { return files_; }

 private:
  TempAssets files_;
};
