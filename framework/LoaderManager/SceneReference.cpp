/*
 * Forwards loading, unloading and lookup of one scene to the engine's scene manager. Path methods
 * use only scenePath and index methods only sceneBuildIndex; neither falls back to the other, so
 * the field in use must be filled. The name variants in the header end up at the path methods.
 */
#include "framework/LoaderManager/SceneReference.h"

#include "engine/runtime/Engine.h"

namespace CorvalleTools::LoaderManager {

GM_REGISTER(SceneReference, "CorvalleTools.LoaderManager.SceneReference") {
  t.Field("sceneBuildIndex", &SceneReference::sceneBuildIndex);
  t.Field("sceneName", &SceneReference::sceneName);
  t.Field("scenePath", &SceneReference::scenePath);
}

namespace {
engine::SceneManager& Scenes() { return engine::Engine::Get().scenes(); }

// The manager needs a scene reference, so a scene that was not found becomes a null operation,
// which callers must test before waiting on it.
std::shared_ptr<engine::AsyncOperation> Unload(engine::Scene* scene) {
  return scene ? Scenes().UnloadSceneAsync(*scene) : nullptr;
}
}  // namespace

// Only loaded scenes are searched, and the path must match exactly.
engine::Scene* SceneReference::GetSceneByPath() const {
  for (engine::Scene* s : Scenes().loadedScenes())
    if (s->path() == scenePath) return s;
  return nullptr;
}

// SceneData::Unload relies on this when it has no handle of its own.
engine::Scene* SceneReference::GetSceneByBuildInex() const { return Scenes().GetSceneByBuildIndex(sceneBuildIndex); }

std::shared_ptr<engine::AsyncOperation> SceneReference::LoadSceneByPathAsynch(engine::LoadSceneMode mode) const {
  return Scenes().LoadSceneAsync(scenePath, mode);
}

std::shared_ptr<engine::AsyncOperation> SceneReference::LoadSceneByBuildIndexAsync(engine::LoadSceneMode mode) const {
  return Scenes().LoadSceneAsync(sceneBuildIndex, mode);
}

engine::Scene& SceneReference::LoadSceneByPath(engine::LoadSceneMode mode) const {
  return Scenes().LoadScene(scenePath, mode);
}

engine::Scene& SceneReference::LoadSceneByBuildIndex(engine::LoadSceneMode mode) const {
  return Scenes().LoadScene(sceneBuildIndex, mode);
}

std::shared_ptr<engine::AsyncOperation> SceneReference::UnloadSceneByPathAsynch() const {
  return Unload(GetSceneByPath());
}

std::shared_ptr<engine::AsyncOperation> SceneReference::UnloadSceneByBuildIndexAsync() const {
  return Unload(GetSceneByBuildInex());
}

}  // namespace CorvalleTools::LoaderManager
