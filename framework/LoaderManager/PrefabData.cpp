/*
 * Instantiates the referenced prefab within the Load call itself, links content and data to each
 * other, reports completion and then activates. Unload also finishes within its call. No progress
 * is reported.
 */
#include "framework/LoaderManager/PrefabData.h"

#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "framework/LoaderManager/CloneName.h"
#include "framework/LoaderManager/LoaderManager.h"

namespace CorvalleTools::LoaderManager {

GM_REGISTER(PrefabData, "CorvalleTools.LoaderManager.PrefabData") { t.Field("_prefabRef", &PrefabData::_prefabRef); }

void PrefabData::Load(ProgressCallback, FinishCallback onFinish, bool autoActive) {
  if (!_prefabRef) {
    LoaderManager::ReportStall("prefab content of " + name() + " is missing");
    return;
  }
  LoaderManager* manager = LoaderManager::RegisteredInstance();
  PrefabContent* content = engine::Instantiate(*_prefabRef, manager ? manager->PrefabsTransform() : nullptr);
  RemoveCloneSuffix(*content);
  content->ContentData = this;
  Content = content;
  // The finish callback may unload this content again, so it is held in a Ref and tested before
  // activation.
  engine::Ref<PrefabContent> loaded = content;
  if (onFinish) onFinish(this);
  if (autoActive && loaded) loaded->SetActive(true);
}

void PrefabData::Unload(UnloadCallback onFinishUnload) {
  if (Content) {
    // Switching off first hides the content whenever Destroy takes effect.
    Content->gameObject()->SetActive(false);
    engine::Object::Destroy(Content->gameObject());
  }
  if (onFinishUnload) onFinishUnload(Id());
}

}  // namespace CorvalleTools::LoaderManager
