#include "core/SingletonSettingsAsset.h"

#include "core/BeforeFirstScene.h"
#include "engine/assets/AssetDatabase.h"

namespace CorvalleTools::Core {

GM_REGISTER(SingletonSettingsAssetBase, "CorvalleTools.Core.SingletonSettingsAsset") {}

void SingletonSettingsAssetBase::LoadAll() {
  for (const engine::TypeInfo* type : engine::TypeRegistry::SubclassesOf(StaticType())) {
    auto attr = SingletonSettingsAssetAttribute::Of(*type);
    if (!attr) continue;
    auto* asset = engine::Resources::Load<SingletonSettingsAssetBase>(attr->Filename());
    // A file holding another class would register under the wrong class.
    if (!asset || !asset->GetType().IsA(*type)) continue;
    asset->Initialize();
  }
}

[[maybe_unused]] static const bool hooked =
    BeforeFirstScene::Add(SingletonSettingsAssetBase::kHookName, &SingletonSettingsAssetBase::LoadAll);

}  // namespace CorvalleTools::Core
