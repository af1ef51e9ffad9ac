/*
 * Switches the content's game object on or off, then records the requested state in IsActivated.
 */
#include "framework/LoaderManager/Content.h"

#include "engine/object/GameObject.h"
#include "framework/LoaderManager/ContentData.h"

namespace CorvalleTools::LoaderManager {

GM_REGISTER(Content, "CorvalleTools.LoaderManager.Content") {}

void Content::SetActive(bool value) {
  gameObject()->SetActive(value);
  IsActivated = value;
}

}  // namespace CorvalleTools::LoaderManager
