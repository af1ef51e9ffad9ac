#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Debug.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "framework/LoaderManager/Content.h"
#include "framework/LoaderManager/ContentData.h"

namespace CorvalleTools::LoaderManager {

// Loads and unloads level content at run time and keeps the loaded content in load order.
class LoaderManager : public CorvalleTools::Core::Singleton<LoaderManager> {
  GM_OBJECT(LoaderManager, CorvalleTools::Core::Singleton<LoaderManager>)
 public:
  enum class SceneSetupMode { DISABLE_UNUSED_SCENE = 0, REMOVE_UNUSED_SCENE = 1 };

  using StartCallback = std::function<void()>;
  using ProgressCallback = ContentData::ProgressCallback;
  using FinishCallback = ContentData::FinishCallback;
  using UnloadCallback = ContentData::UnloadCallback;

  struct LoadingContentInfos {
    engine::Ref<CorvalleTools::LoaderManager::ContentData> contentData;
    StartCallback onStartLoad;
    ProgressCallback onProgressLoad;
    FinishCallback onFinishLoad;
  };

  bool _useCustomPrefabsParent = false;
  engine::Ref<engine::Transform> _prefabsParent;
  SceneSetupMode _sceneSetupMode = SceneSetupMode::REMOVE_UNUSED_SCENE;

  engine::Ref<Content> ActiveContent;
  engine::Ref<CorvalleTools::LoaderManager::ContentData> ActiveContentData;

  void Load(ContentData* contentData, StartCallback onStartLoad, ProgressCallback onProgressLoad,
            FinishCallback onFinishLoad);
  // On the registered instance; with none the load cannot happen and stalls, reported as such.
  static void SLoad(ContentData* contentData, StartCallback onStartLoad, ProgressCallback onProgressLoad,
                    FinishCallback onFinishLoad);

  // `levelData` is one of the loaded copies; the callback receives its identity.
  void Unload(ContentData* levelData, UnloadCallback onFinishUnload);
  static void SUnload(ContentData* levelData, UnloadCallback onFinishUnload);
  // Unloads the loaded copies one after the other, in load order, then calls back once.
  void UnloadAllLevels(std::function<void()> onFinishUnload);

  std::vector<ContentData*> GetAllLoadedLevelData() const;
  void ManualAddSceneData(const ContentData& data);
  engine::Transform* PrefabsTransform() const;
  int LoadedContentDataCount() const { return static_cast<int>(_loadingContentsInfo.size()); }

  // A load that can never finish (nothing to load, no content root, no loader) is logged
  // as an engine error of this form, so that whoever waits on it can give up.
  static constexpr std::string_view kStallPrefix = "[LoaderManager] Load stalled: ";
  static void ReportStall(std::string_view what);
  static bool IsStallMessage(const engine::LogMessage& message);

 private:
  void AddLevel(const LoadingContentInfos& info, bool autoActive);
  ContentData* FindLoaded(const std::string& id) const;
  void UnloadNext(std::function<void()> onFinishUnload);

  std::vector<engine::Ref<CorvalleTools::LoaderManager::ContentData>> _loadedContents;
  std::vector<LoadingContentInfos> _loadingContentsInfo;
};

}  // namespace CorvalleTools::LoaderManager
