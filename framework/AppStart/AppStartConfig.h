#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/AppStart/Module.h"

namespace CorvalleFramework {

// The start-up modules of the app.
class AppStartConfig : public engine::Asset {
  GM_OBJECT(AppStartConfig, engine::Asset)
 public:
  std::vector<Module> _modules;

  const std::vector<Module>& Modules() const { return _modules; }
};

}  // namespace CorvalleFramework
