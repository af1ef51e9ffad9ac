#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::LoaderManager {

class ContentData;

// The root component of loaded content.
class Content : public engine::Behaviour {
  GM_OBJECT(Content, engine::Behaviour)
 public:
  // The loader's copy of the data this content was loaded from.
  engine::Ref<CorvalleTools::LoaderManager::ContentData> ContentData;
  bool IsActivated = false;

  // Activates or deactivates the content's own object.
  virtual void SetActive(bool value);

 protected:
  Content() = default;
};

}  // namespace CorvalleTools::LoaderManager
