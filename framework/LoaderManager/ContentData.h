#pragma once
#include <functional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::LoaderManager {

class Content;

// Describes a piece of loadable content: a scene or an object template. The loader works
// on a run-time copy of the asset; the source asset is never changed.
class ContentData : public engine::Asset {
  GM_OBJECT(ContentData, engine::Asset)
 public:
  enum class LoadingMode { AlwaysUnloadBefore = 0, IgnoreIfAlreadyLoaded = 1, AllowMultipleInstance = 2 };

  using ProgressCallback = std::function<void(float)>;
  using FinishCallback = std::function<void(ContentData*)>;
  using UnloadCallback = std::function<void(const std::string& id)>;

  bool _useCustomID = false;
  std::string _id;
  LoadingMode _unloadMode = LoadingMode::AlwaysUnloadBefore;
  bool _autoActiveWhenLoaded = true;

  // The loaded content root, set by the loader.
  engine::Ref<CorvalleTools::LoaderManager::Content> Content;

  std::string Id() const { return _useCustomID ? _id : name(); }

  virtual void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) = 0;
  virtual void Unload(UnloadCallback onFinishUnload) = 0;

  void LoadContent(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) {
    Load(std::move(onProgress), std::move(onFinish), autoActive);
  }
  void UnloadContent(UnloadCallback onFinishUnload) { Unload(std::move(onFinishUnload)); }
};

}  // namespace CorvalleTools::LoaderManager
