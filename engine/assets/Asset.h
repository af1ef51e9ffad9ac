#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Object.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Editor-made data (settings, robots, quests, curves): fields described in the type
// registry, loaded from a JSON file under assets/ and kept for the whole run.
class Asset : public Object {
  GM_OBJECT(Asset, Object)
 public:
  const std::string& assetPath() const { return assetPath_; }

  // A new asset owned by the current engine's asset database.
  template <class T>
  static T* Create(std::string name = {});

  // Called after the fields were read from the file.
  virtual void OnLoaded() {}
  // A named part of this asset ("Sheet#part" paths), or none.
  virtual Asset* FindSubAsset(std::string_view /*name*/) { return nullptr; }

 private:
  friend class AssetDatabase;
  std::string assetPath_;
};

}  // namespace engine

// Asset::Create's definition needs the database.
#include "engine/assets/AssetDatabase.h"
