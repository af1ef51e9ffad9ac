#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"

namespace CorvalleFramework {

// A start-up module: an object template instantiated at start in the builds it is meant for.
class Module {
  GM_RECORD(Module, engine::NoBase)
 public:
  // Bit flags; this game is built as SoftLaunch.
  enum class BuildType { All = 1, Development = 2, SoftLaunch = 4, Launch = 8, UA = 16 };
  static constexpr BuildType kThisBuild = BuildType::SoftLaunch;

  bool _include = true;
  engine::Ref<engine::GameObject> _prefab;
  BuildType _buildTypeActivation = BuildType::All;

  engine::GameObject* Prefab() const { return _prefab.get(); }
  // Wanted, and active for all builds (exactly All, not a combination holding it) or for this one.
  bool ShouldBeEnabled() const;
};

}  // namespace CorvalleFramework
