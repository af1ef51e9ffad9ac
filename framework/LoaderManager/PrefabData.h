#pragma once
#include "framework/LoaderManager/ContentData.h"
#include "framework/LoaderManager/PrefabContent.h"

namespace CorvalleTools::LoaderManager {

// An object template instantiated under the loader's prefabs parent.
class PrefabData : public ContentData {
  GM_OBJECT(PrefabData, ContentData)
 public:
  engine::Ref<PrefabContent> _prefabRef;

  // Calls back before activating the content (the reverse of the scene order).
  void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) override;
  void Unload(UnloadCallback onFinishUnload) override;
};

}  // namespace CorvalleTools::LoaderManager
