/*
 * Lets the base class switch the object, then records this content and its data as the active ones
 * on the registered manager. Without a manager only the switch happens.
 */
#include "framework/LoaderManager/PrefabContent.h"

#include "framework/LoaderManager/LoaderManager.h"

namespace CorvalleTools::LoaderManager {

GM_REGISTER(PrefabContent, "CorvalleTools.LoaderManager.PrefabContent") {}

void PrefabContent::SetActive(bool value) {
  Content::SetActive(value);
  if (auto* manager = LoaderManager::RegisteredInstance()) {
    manager->ActiveContent = this;
    manager->ActiveContentData = ContentData;
  }
}

}  // namespace CorvalleTools::LoaderManager
