#pragma once
#include "core/TeardownInstance.h"
#include "core/SingletonSettingsAssetAttribute.h"
#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Engine.h"

namespace CorvalleTools::Core {

// Non-generic root of every SingletonSettingsAsset<T>: its before-first-scene hook loads
// each concrete subclass's asset from the resources by its attribute's file name.
class SingletonSettingsAssetBase : public engine::Asset {
  GM_OBJECT(SingletonSettingsAssetBase, engine::Asset)
 public:
  static constexpr const char* kHookName = "SingletonSettingsAsset";
  static constexpr const char* kAssetsFolder = SingletonSettingsAssetAttribute::kAssetsFolder;

  // Registers this asset as its class's instance.
  virtual void Initialize() = 0;

  // Classes without the attribute, or whose file is missing, are skipped silently.
  static void LoadAll();
};

// A settings asset with one instance, loaded before the first scene; never loaded on
// demand. T declares GM_OBJECT(T, SingletonSettingsAsset<T>) and registers with
// t.Attr(SingletonSettingsAssetAttribute::kName, SingletonSettingsAssetAttribute("File").ToJson()).
template <class T>
class SingletonSettingsAsset : public SingletonSettingsAssetBase {
 public:
  static T* Instance() { return TeardownInstance<T>::Get(); }

  void Initialize() override {
    TeardownInstance<T>::Set(static_cast<T*>(this));
  }

 private:
};

}  // namespace CorvalleTools::Core
