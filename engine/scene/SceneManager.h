#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;
class GameObject;
class SceneBuilder;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// How a scene is loaded, as one value; scenes share the one physics world.
struct LoadSceneParameters {
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
};

// What an unload takes with it. Every object of a scene belongs to it here, so both
// options unload the same objects.
enum class UnloadSceneOptions { None = 0, UnloadAllEmbeddedSceneObjects = 1 };

// Progress of an asynchronous load or unload, advanced once per frame.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return isDone_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // While false, a load stops at 0.9 and waits.
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;
  Scene* scene() const { return scene_; }

 private:
  friend class SceneManager;
  float progress_ = 0.f;
  bool isDone_ = false;
  std::string error_;
  Scene* scene_ = nullptr;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // The build list: scene file paths (relative to the assets root, without ".json") by index.
  void SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
  bool LoadBuildList(const std::string& file);  // assets/build.json: {"scenes": [...]}
  const std::vector<std::string>& buildList() const { return buildList_; }
  int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }

  Scene& activeScene() { return *active_; }
  bool SetActiveScene(Scene& scene);
  Scene& persistentScene() { return *persistent_; }
  Scene& stagingScene() { return *staging_; }
  Scene& CreateScene(std::string name);

  // Loaded scenes in load order (the persistent scene not included).
  std::vector<Scene*> loadedScenes() const;
  int sceneCount() const { return static_cast<int>(loadedScenes().size()); }
  Scene* GetSceneAt(int index) const;
  Scene* GetSceneByBuildIndex(int buildIndex) const;
  Scene* GetSceneByName(std::string_view name) const;

  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& path, LoadSceneMode mode = LoadSceneMode::Additive);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
  // Synchronous load; throws DataError on a bad file.
  Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  Scene& LoadScene(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(Scene& scene);

  void DontDestroyOnLoad(GameObject& go);
  void MoveGameObjectToScene(GameObject& go, Scene& scene);

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene&, Scene&> activeSceneChanged;

  // Every loaded scene, the persistent one last: where objects are looked up.
  template <class F>
  void ForEachLiveScene(F&& f) const {
    for (auto& s : scenes_)
      if (s->isLoaded_ && s.get() != persistent_) f(*s);
    f(*persistent_);
  }

  // Advances the pending operations; called by the frame loop at the end of each frame.
  void Process();
  void DestroyAll();

 private:
  struct Pending;
  void Activate(Pending& p);
  void RemoveScene(Scene& scene);
  std::string ResolvePath(int buildIndex) const;

  Engine& engine_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::string> buildList_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* staging_ = nullptr;
  Scene* placeholder_ = nullptr;  // the empty scene an engine starts with
  int nextHandle_ = 1;
  std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
