#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/Json.h"

namespace engine {

class Engine;
class GameObject;

// Loads editor-made data by path under the assets root ("Robots/G01" is
// <root>/Robots/G01.json) and keeps each loaded asset or template for the run. A path
// "file#part" names a part of an asset (a sprite of a sprite sheet).
class AssetDatabase {
 public:
  AssetDatabase(Engine& engine, std::string root);
  ~AssetDatabase();

  const std::string& root() const { return root_; }
  void SetRoot(std::string root) { root_ = std::move(root); }
  std::string FullPath(std::string_view path) const;
  bool Exists(std::string_view path) const;

  // The asset or object template at `path`, or none with the error logged.
  Object* Load(std::string_view path);
  template <class T>
  T* Load(std::string_view path) {
    return dynamic_cast<T*>(Load(path));
  }
  // The same, but a bad or missing file throws a DataError.
  Object* LoadOrThrow(std::string_view path);
  bool IsLoaded(std::string_view path) const { return loaded_.count(std::string(path)) > 0; }

  // Parsed JSON of a data file; throws DataError when missing or malformed.
  Json ReadJson(std::string_view path) const;

  Asset* Add(std::unique_ptr<Asset> asset);
  void Remove(Object* asset);
  // Reads the fields of `target` from `j` through the registry; references resolve as assets.
  void ReadFields(Object& target, const Json& j, const std::string& file, const std::vector<std::string>& skip = {});

 private:
  Engine& engine_;
  std::string root_;
  std::map<std::string, Object*, std::less<>> loaded_;
  // Templates being built, outermost first: one met again refers back to itself.
  std::vector<std::string> building_;
  std::vector<std::unique_ptr<Asset>> owned_;
};

// Settings assets loaded by name from assets/Resources/.
class Resources {
 public:
  static Object* Load(std::string_view name);
  template <class T>
  static T* Load(std::string_view name) {
    return dynamic_cast<T*>(Load(name));
  }
};

}  // namespace engine

#include "engine/runtime/Engine.h"

template <class T>
T* engine::Asset::Create(std::string name) {
  auto asset = std::make_unique<T>();
  asset->SetName(std::move(name));
  return static_cast<T*>(Engine::Get().assets().Add(std::move(asset)));
}
