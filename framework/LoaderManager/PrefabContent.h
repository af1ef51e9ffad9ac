#pragma once
#include "framework/LoaderManager/Content.h"

namespace CorvalleTools::LoaderManager {

// The root of a loadable object template; activating it makes it the loader's active content.
class PrefabContent : public Content {
  GM_OBJECT(PrefabContent, Content)
 public:
  void SetActive(bool value) override;
};

}  // namespace CorvalleTools::LoaderManager
