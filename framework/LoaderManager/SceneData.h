#pragma once
#include <memory>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/scene/SceneManager.h"
#include "framework/LoaderManager/ContentData.h"
#include "framework/LoaderManager/SceneReference.h"

namespace CorvalleTools::LoaderManager {

class SceneContent;

// A scene of the build list, loaded additively. Its load shows a smoothed progress that
// lasts at least MIN_LOADING_DURATION, whatever the engine's own speed.
class SceneData : public ContentData {
  GM_OBJECT(SceneData, ContentData)
 public:
  static constexpr float MIN_LOADING_DURATION = 0.3f;
  static constexpr float MIN_LOADING_RATIO = 0.5f;
  static constexpr float kSmoothTime = 0.1f;

  bool _shouldBeActiveScene = false;
  SceneReference _sceneReference;

  void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) override;
  void Unload(UnloadCallback onFinishUnload) override;
  // Called once the scene's content is set up.
  virtual void OnLevelCreated(SceneContent* level);

  bool IsLoaded() const { return _isLoaded; }
  // The loaded scene, while it is loaded.
  engine::Scene* LoadedScene() const;

  // The displayed progress for `elapsed` seconds of load and the engine's own progress.
  static float TargetProgress(float elapsed, float engineProgress);

  void OnLoaded() override;

 private:
  static engine::Routine Loading(engine::Ref<SceneData> self, std::shared_ptr<engine::AsyncOperation> op,
                                 ProgressCallback onProgress);
  static engine::Routine Unloading(engine::Ref<SceneData> self, std::shared_ptr<engine::AsyncOperation> op,
                                   std::string id, UnloadCallback onFinishUnload);
  void OnSceneLoaded(engine::Scene& scene);
  void FinishLoad();

  std::shared_ptr<engine::AsyncOperation> _operation;
  FinishCallback _onFinish;
  bool _autoActive = true;
  bool _isLoaded = false;
  int _sceneHandle = 0;
};

}  // namespace CorvalleTools::LoaderManager
