/*
 * Loads a scene additively and unloads it again, each through a coroutine that outlives the call.
 * Load starts the engine operation and Loading, which animates the progress while a sceneLoaded
 * handler records the scene's handle. Once the progress is full and the scene has been seen,
 * FinishLoad finds the SceneContent, links it to this data, sets its active state and runs the
 * finish callback. Unloading waits for the engine and then calls back.
 */
#include "framework/LoaderManager/SceneData.h"

#include <algorithm>

#include "core/CoroutineService.h"
#include "core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "framework/LoaderManager/CloneName.h"
#include "framework/LoaderManager/LoaderManager.h"
#include "framework/LoaderManager/SceneContent.h"

namespace CorvalleTools::LoaderManager {

GM_REGISTER(SceneData, "CorvalleTools.LoaderManager.SceneData") {
  t.Field("_shouldBeActiveScene", &SceneData::_shouldBeActiveScene);
  t.Field("_sceneReference", &SceneData::_sceneReference);
}

namespace {
engine::SceneManager& Scenes() { return engine::Engine::Get().scenes(); }

// Linear map of `value` from [inMin, inMax] onto [outMin, outMax], clamped to the output.
float Remap(float value, float inMin, float inMax, float outMin, float outMax) {
  return engine::Mathf::Lerp(outMin, outMax, engine::Mathf::InverseLerp(inMin, inMax, value));
}
}  // namespace

void SceneData::OnLoaded() {
  // Silent in this build; an unset reference shows as a failed load instead.
  CorvalleTools::Core::Log::Assert(_sceneReference.IsSet(), "m_sceneRef must be assigned");
}

// The first 0.3 seconds fill the bar to one half by time alone; after that the engine's progress
// from 0.5 to 0.9 drives the other half. At 0.15 seconds the target is 0.25; later, an engine
// progress of 0.7 gives 0.75 and 0.9 gives 1.
float SceneData::TargetProgress(float elapsed, float engineProgress) {
  if (elapsed < MIN_LOADING_DURATION) return Remap(elapsed, 0.f, MIN_LOADING_DURATION, 0.f, MIN_LOADING_RATIO);
  return Remap(std::max(MIN_LOADING_RATIO, engineProgress), MIN_LOADING_RATIO, 0.9f, MIN_LOADING_RATIO, 1.f);
}

// The scene is looked up afresh by handle on each call, so one that has left the loaded list
// yields null and not a stale pointer.
engine::Scene* SceneData::LoadedScene() const {
  if (!_isLoaded) return nullptr;
  for (engine::Scene* s : Scenes().loadedScenes())
    if (s->handle() == _sceneHandle) return s;
  return nullptr;
}

void SceneData::Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) {
  _operation = Scenes().LoadSceneAsync(_sceneReference.sceneBuildIndex, engine::LoadSceneMode::Additive);
  _onFinish = std::move(onFinish);
  _autoActive = autoActive;
  _isLoaded = false;
  // The routine is static and receives a Ref, because this data may be destroyed while the load is
  // running; it tests the Ref after waiting.
  CoroutineService::Start(Loading(this, _operation, std::move(onProgress)));
}

engine::Routine SceneData::Loading(engine::Ref<SceneData> self, std::shared_ptr<engine::AsyncOperation> op,
                                   ProgressCallback onProgress) {
  // Only the load of this operation's scene counts, not another one reported meanwhile.
  bool seen = false;
  // The handler writes to a local of this coroutine by reference, so the subscription must not
  // outlive the coroutine.
  auto token = Scenes().sceneLoaded.Subscribe([self, op, &seen](engine::Scene& scene, engine::LoadSceneMode) {
    if (seen || &scene != op->scene()) return;
    seen = true;
    if (self) self->OnSceneLoaded(scene);
  });
  // Ends the subscription on every way out, including the early returns. It is declared after the
  // flag and therefore destroyed before it.
  struct Unsubscribe {
    engine::EventToken token;
    ~Unsubscribe() {
      if (auto* eng = engine::Engine::Current()) eng->scenes().sceneLoaded.Unsubscribe(token);
    }
  } unsubscribe{token};

  float elapsed = 0.f, progress = 0.f, velocity = 0.f;
  while (progress < 1.f) {
    if (!self) co_return;
    if (op->failed()) break;
    const float dt = engine::Time::deltaTime();
    progress = engine::Mathf::SmoothDamp(progress, TargetProgress(elapsed, op->progress()), velocity, kSmoothTime, dt);
    // SmoothDamp nears its target ever more slowly, while the loop ends only at 1. The jump closes
    // the last hundredth and gives onProgress a final 1.
    if (progress > 0.99f) progress = 1.f;
    if (onProgress) onProgress(progress);
    elapsed += dt;
    co_await engine::NextFrame{};
  }
  // The bar can fill before the scene is reported, since an engine progress of 0.9 already maps to
  // 1. A failed operation ends this wait too and is reported below.
  while (!seen && !op->failed()) {
    co_await engine::NextFrame{};
    if (!self) co_return;
  }
  if (!seen) {
    LoaderManager::ReportStall("scene " + std::to_string(self->_sceneReference.sceneBuildIndex) + " of " +
                               self->name() + " failed to load: " + op->error());
    co_return;
  }
  if (self) self->FinishLoad();
}

void SceneData::OnSceneLoaded(engine::Scene& scene) {
  // Happens as soon as the engine reports the scene, which can be well before the progress is full
  // and FinishLoad runs.
  if (_shouldBeActiveScene) {
    Scenes().SetActiveScene(scene);
    if (auto* manager = LoaderManager::RegisteredInstance()) manager->ActiveContentData = this;
  }
  _sceneHandle = scene.handle();
  _isLoaded = true;
}

void SceneData::FinishLoad() {
  engine::Scene* scene = LoadedScene();
  SceneContent* content = nullptr;
  // The first SceneContent met in root order is taken and the search stops there.
  if (scene)
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if ((content = root->GetComponentInChildren<SceneContent>(true))) break;
  if (!content) {
    CorvalleTools::Core::Log::Error("Content does not exist in scene " + (scene ? scene->name() : name()));
    LoaderManager::ReportStall("no SceneContent in scene " + (scene ? scene->name() : name()));
    return;
  }
  RemoveCloneSuffix(*content);
  content->ContentData = this;
  Content = content;
  // Called with false as well, so content that should wait is switched off explicitly. The state
  // is settled before OnLevelCreated and the finish callback run.
  content->SetActive(_autoActive);
  if (auto* manager = LoaderManager::RegisteredInstance()) manager->ActiveContent = content;
  OnLevelCreated(content);
  CorvalleTools::Core::Log::Simple("[LoaderManager] Scene " + Id() + " loaded");
  if (_onFinish) {
    auto onFinish = _onFinish;  // the callback may load or unload again
    onFinish(this);
  }
}

void SceneData::OnLevelCreated(SceneContent*) {}

void SceneData::Unload(UnloadCallback onFinishUnload) {
  engine::Scene* scene = LoadedScene();
  // Data listed through ManualAddSceneData never went through Load and has no handle, so its scene
  // is found by build index.
  if (!scene) scene = _sceneReference.GetSceneByBuildInex();
  std::shared_ptr<engine::AsyncOperation> op = scene ? Scenes().UnloadSceneAsync(*scene) : nullptr;
  // Cleared when the unload starts, so IsLoaded is already false while the engine is still
  // working.
  _isLoaded = false;
  // The id is taken now and passed by value, so the routine can report it without touching this
  // data later. With no scene to unload the operation is null and the callback still runs.
  CoroutineService::Start(Unloading(this, std::move(op), Id(), std::move(onFinishUnload)));
}

engine::Routine SceneData::Unloading(engine::Ref<SceneData>, std::shared_ptr<engine::AsyncOperation> op,
                                     std::string id, UnloadCallback onFinishUnload) {
  while (op && !op->isDone()) co_await engine::NextFrame{};
  CorvalleTools::Core::Log::Simple("[LoaderManager] Scene " + id + " was unloaded");
  if (onFinishUnload) onFinishUnload(id);
}

}  // namespace CorvalleTools::LoaderManager
