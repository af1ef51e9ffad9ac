#pragma once
#include <memory>
#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace CorvalleTools::LoaderManager {

// Names a scene of the build list by build index and path.
class SceneReference {
  GM_RECORD(SceneReference, engine::NoBase)
 public:
  int sceneBuildIndex = -1;
  std::string sceneName;  // kept for the editor; SceneName gives the path
  std::string scenePath;

  int SceneBuildIndex() const { return sceneBuildIndex; }
  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(std::string path) { scenePath = std::move(path); }
  const std::string& SceneName() const { return scenePath; }
  // True whenever the index is not 0, the unset -1 included.
  bool IsRegisteredInBuildSettings() const { return sceneBuildIndex != 0; }
  bool IsSet() const { return sceneBuildIndex >= 0 || !scenePath.empty(); }

  // The loaded scene this names, looked up by build index; none when not loaded.
  engine::Scene* Scene() const { return GetSceneByBuildInex(); }
  engine::Scene* GetSceneByName() const { return GetSceneByPath(); }
  engine::Scene* GetSceneByPath() const;
  engine::Scene* GetSceneByBuildInex() const;

  std::shared_ptr<engine::AsyncOperation> LoadSceneByNameAsynch(engine::LoadSceneMode mode) const {
    return LoadSceneByPathAsynch(mode);
  }
  std::shared_ptr<engine::AsyncOperation> LoadSceneByPathAsynch(engine::LoadSceneMode mode) const;
  std::shared_ptr<engine::AsyncOperation> LoadSceneByBuildIndexAsync(engine::LoadSceneMode mode) const;
  std::shared_ptr<engine::AsyncOperation> LoadSceneByNameAsynch(engine::LoadSceneParameters parameters) const {
    return LoadSceneByPathAsynch(parameters.loadSceneMode);
  }
  std::shared_ptr<engine::AsyncOperation> LoadSceneByPathAsynch(engine::LoadSceneParameters parameters) const {
    return LoadSceneByPathAsynch(parameters.loadSceneMode);
  }
  std::shared_ptr<engine::AsyncOperation> LoadSceneByBuildIndexAsync(engine::LoadSceneParameters parameters) const {
    return LoadSceneByBuildIndexAsync(parameters.loadSceneMode);
  }
  engine::Scene& LoadSceneByName(engine::LoadSceneMode mode) const { return LoadSceneByPath(mode); }
  engine::Scene& LoadSceneByPath(engine::LoadSceneMode mode) const;
  engine::Scene& LoadSceneByBuildIndex(engine::LoadSceneMode mode) const;

  // None when the scene is not loaded.
  std::shared_ptr<engine::AsyncOperation> UnloadSceneByNameAsynch() const { return UnloadSceneByPathAsynch(); }
  std::shared_ptr<engine::AsyncOperation> UnloadSceneByPathAsynch() const;
  std::shared_ptr<engine::AsyncOperation> UnloadSceneByBuildIndexAsync() const;
  // The options change nothing here (see UnloadSceneOptions).
  std::shared_ptr<engine::AsyncOperation> UnloadSceneByNameAsynch(engine::UnloadSceneOptions) const {
    return UnloadSceneByPathAsynch();
  }
  std::shared_ptr<engine::AsyncOperation> UnloadSceneByPathAsynch(engine::UnloadSceneOptions) const {
    return UnloadSceneByPathAsynch();
  }
  std::shared_ptr<engine::AsyncOperation> UnloadSceneByBuildIndexAsync(engine::UnloadSceneOptions) const {
    return UnloadSceneByBuildIndexAsync();
  }

  std::string ToString() const { return scenePath; }
};

}  // namespace CorvalleTools::LoaderManager
