/*
 * Turns load requests into run-time copies of content data and keeps those copies in load order.
 * Load decides by mode and id whether to reuse, replace or add; AddLevel makes the copy, lists it
 * and starts the copy's own loading. Unload asks the copy to unload and, in its callback, delists
 * and destroys it before telling the caller. Callbacks may arrive in a later frame, so they hold
 * the manager in a Ref and test it first. A load that cannot go on is reported through ReportStall
 * and its finish callback is not run.
 */
#include "framework/LoaderManager/LoaderManager.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "engine/scene/Instantiate.h"
#include "framework/LoaderManager/CloneName.h"

namespace CorvalleTools::LoaderManager {

using CorvalleTools::Core::SingletonAttribute;

GM_REGISTER(LoaderManager, "CorvalleTools.LoaderManager.LoaderManager") {
  t.Attr(SingletonAttribute::kName,
         SingletonAttribute(SingletonAttribute::KeepAcrossLoadsMode::Enable, SingletonAttribute::MultipleInstanceMode::Ignore,
                            SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::WholeObject)
             .ToJson());
  t.Field("_useCustomPrefabsParent", &LoaderManager::_useCustomPrefabsParent);
  t.Field("_prefabsParent", &LoaderManager::_prefabsParent);
  t.Field("_sceneSetupMode", &LoaderManager::_sceneSetupMode);
}

namespace {
// The suffix has to go because Id() falls back to the object's name: a copy still called
// "Level3(Clone)" would not be found under "Level3".
ContentData* CopyOf(const ContentData& data) {
  auto* copy = engine::Instantiate(data);
  if (copy) RemoveCloneSuffix(*copy);
  return copy;
}
}  // namespace

void LoaderManager::ReportStall(std::string_view what) {
  engine::Debug::LogError(std::string(kStallPrefix) + std::string(what));
}

// Recognises what ReportStall logs by both type and prefix, so the two methods must stay in step.
bool LoaderManager::IsStallMessage(const engine::LogMessage& message) {
  return message.type == engine::LogType::Error && std::string_view(message.text).starts_with(kStallPrefix);
}

void LoaderManager::Load(ContentData* contentData, StartCallback onStartLoad, ProgressCallback onProgressLoad,
                         FinishCallback onFinishLoad) {
  LoadingContentInfos info{contentData, std::move(onStartLoad), std::move(onProgressLoad), std::move(onFinishLoad)};
  // Null data also takes this path, so that AddLevel reports it. With AllowMultipleInstance the
  // lookup is skipped and several copies with one id can be listed together.
  if (!contentData || contentData->_unloadMode == ContentData::LoadingMode::AllowMultipleInstance) {
    AddLevel(info, contentData && contentData->_autoActiveWhenLoaded);
    return;
  }
  ContentData* found = FindLoaded(contentData->Id());
  if (!found) {
    AddLevel(info, contentData->_autoActiveWhenLoaded);
    return;
  }
  _loadingContentsInfo.push_back(info);
  if (contentData->_unloadMode == ContentData::LoadingMode::IgnoreIfAlreadyLoaded) {
    // The copy already listed is handed back at once; the start and progress callbacks are not
    // run.
    if (info.onFinishLoad) info.onFinishLoad(found);
    return;
  }
  const bool autoActive = contentData->_autoActiveWhenLoaded;
  engine::Ref<LoaderManager> self = this;
  // The replacement is added only from the unload callback, when the old copy has left the list.
  // The request is captured by value since this call may have returned by then.
  Unload(found, [self, info, autoActive](const std::string&) {
    if (self) self->AddLevel(info, autoActive);
  });
}

void LoaderManager::SLoad(ContentData* contentData, StartCallback onStartLoad, ProgressCallback onProgressLoad,
                          FinishCallback onFinishLoad) {
  LoaderManager* manager = Instance();
  if (!manager) {
    ReportStall("no LoaderManager in the scene");
    return;
  }
  manager->Load(contentData, std::move(onStartLoad), std::move(onProgressLoad), std::move(onFinishLoad));
}

void LoaderManager::AddLevel(const LoadingContentInfos& info, bool autoActive) {
  // Runs before the null check, so a caller hears of the start even when the load then stalls.
  if (info.onStartLoad) info.onStartLoad();
  ContentData* source = info.contentData.get();
  if (!source) {
    // The tool library's facade stays silent; the engine error is what a person sees.
    CorvalleTools::Core::Log::Error("Content data is null");
    ReportStall("content data is null");
    return;
  }
  ContentData* copy = CopyOf(*source);
  if (!copy) {
    ReportStall("content data " + source->name() + " cannot be copied");
    return;
  }
  // Listed before loading begins, so a second request for the same id finds this copy while it is
  // still loading.
  _loadedContents.emplace_back(copy);
  copy->LoadContent(info.onProgressLoad, info.onFinishLoad, autoActive);
}

ContentData* LoaderManager::FindLoaded(const std::string& id) const {
  for (const auto& ref : _loadedContents)
    if (ContentData* d = ref.get(); d && d->Id() == id) return d;
  return nullptr;
}

void LoaderManager::Unload(ContentData* levelData, UnloadCallback onFinishUnload) {
  if (!levelData) {
    // Nothing to unload still counts as finished, so a caller waiting on the callback goes on.
    if (onFinishUnload) onFinishUnload({});
    return;
  }
  engine::Ref<LoaderManager> self = this;
  engine::Ref<ContentData> copy = levelData;
  levelData->UnloadContent([self, copy, onFinishUnload](const std::string& id) {
    // Delisting comes before the caller's callback, which may itself load the same id or start the
    // next unload and must not meet this copy again.
    if (self) std::erase_if(self->_loadedContents, [&](const engine::Ref<ContentData>& r) { return r == copy; });
    try {
      engine::Object::Destroy(copy.get());
    } catch (const std::exception&) {
      // A copy that fails to go away changes nothing for the caller.
    }
    if (onFinishUnload) onFinishUnload(id);
  });
}

void LoaderManager::SUnload(ContentData* levelData, UnloadCallback onFinishUnload) {
  if (LoaderManager* manager = Instance()) manager->Unload(levelData, std::move(onFinishUnload));
}

void LoaderManager::UnloadAllLevels(std::function<void()> onFinishUnload) {
  // Drops entries whose object is gone, so that the front entry passed on by UnloadNext exists.
  std::erase_if(_loadedContents, [](const engine::Ref<ContentData>& r) { return !r; });
  if (_loadedContents.empty()) {
    if (onFinishUnload) onFinishUnload();
    return;
  }
  UnloadNext(std::move(onFinishUnload));
}

// Unloads the front entry and continues from its callback, so with A, B and C listed, B starts
// only after A has reported back. The final callback runs when the list is empty; if the manager
// disappears meanwhile, the chain stops without it.
void LoaderManager::UnloadNext(std::function<void()> onFinishUnload) {
  engine::Ref<LoaderManager> self = this;
  Unload(_loadedContents.front().get(), [self, onFinishUnload](const std::string&) {
    if (!self) return;
    std::erase_if(self->_loadedContents, [](const engine::Ref<ContentData>& r) { return !r || r->IsDestroyRequested(); });
    if (self->_loadedContents.empty()) {
      if (onFinishUnload) onFinishUnload();
    } else {
      self->UnloadNext(onFinishUnload);
    }
  });
}

std::vector<ContentData*> LoaderManager::GetAllLoadedLevelData() const {
  std::vector<ContentData*> out;
  for (const auto& ref : _loadedContents)
    if (ContentData* d = ref.get()) out.push_back(d);
  return out;
}

// Lists a copy without loading it, for content that is already present. A later Load with the same
// id then finds it.
void LoaderManager::ManualAddSceneData(const ContentData& data) {
  if (ContentData* copy = CopyOf(data)) _loadedContents.emplace_back(copy);
}

// Without the custom option, prefab contents are parented to the manager itself.
engine::Transform* LoaderManager::PrefabsTransform() const {
  return _useCustomPrefabsParent ? _prefabsParent.get() : transform();
}

}  // namespace CorvalleTools::LoaderManager
