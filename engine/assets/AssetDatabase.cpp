/*
 * Turns paths into loaded objects and keeps them by path, so a repeated load returns the same
 * pointer. Load wraps LoadOrThrow and logs data errors; LoadOrThrow answers from the cache, splits
 * off "#part", then either builds a GameObject template or creates and fills a registered asset.
 * Reading fields can come back into Load for references, so the cache and the list of templates
 * being built must be right before any nested load starts.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/JsonParse.h"
#include "engine/reflect/ObjectFields.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

GM_REGISTER(Asset, "Asset") {}

AssetDatabase::AssetDatabase(Engine& engine, std::string root) : engine_(engine), root_(std::move(root)) {}
AssetDatabase::~AssetDatabase() = default;

std::string AssetDatabase::FullPath(std::string_view path) const {
  std::string p(path);
  // The size test comes first because compare would throw if size() - 5 wrapped round.
  // "Robots/G01" gains ".json"; "Robots/G01.json" stays as it is.
  if (p.size() < 5 || p.compare(p.size() - 5, 5, ".json") != 0) p += ".json";
  return (std::filesystem::path(root_) / p).string();
}

bool AssetDatabase::Exists(std::string_view path) const { return std::filesystem::exists(FullPath(path)); }

Json AssetDatabase::ReadJson(std::string_view path) const {
  const std::string full = FullPath(path);
  // Paths come from our own data, but never let one climb out of the assets root: neither
  // up through ".." nor from the top, as a rooted path would replace the root when joined.
  if (std::string(path).find("..") != std::string::npos || std::filesystem::path(path).has_root_path())
    throw DataError(full, "/", "a path inside the assets folder");
  return ReadJsonFile(full);
}

Object* AssetDatabase::Load(std::string_view path) {
  try {
    return LoadOrThrow(path);
  } catch (const DataError& e) {
    Debug::LogError(e.what());
    return nullptr;
  }
}

Object* AssetDatabase::LoadOrThrow(std::string_view path) {
  std::string key(path);
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  // "file#part": a part of an asset, such as one sprite of a sprite sheet.
  if (const auto hash = key.find('#'); hash != std::string::npos) {
    const std::string file = key.substr(0, hash), part = key.substr(hash + 1);
    // The whole file goes through the cache too, so several parts of one sheet read it once. A
    // file that holds a template fails the cast and ends in the error below.
    auto* whole = dynamic_cast<Asset*>(LoadOrThrow(file));
    Asset* found = whole ? whole->FindSubAsset(part) : nullptr;
    if (!found) throw DataError(FullPath(file), "/", "a part named \"" + part + "\"");
    return found;
  }
  Json j = ReadJson(path);
  const std::string full = FullPath(path);
  ReadContext ctx;
  ctx.file = full;
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) ctx.Fail("an object with a \"type\"");
  const std::string typeName = j["type"].get<std::string>();
  const std::string name = std::filesystem::path(key).stem().string();

  if (typeName == "GameObject") {
    // A template is cached only once built, so a reference back to one being built would recurse for ever.
    if (std::find(building_.begin(), building_.end(), key) != building_.end()) {
      std::string chain;
      // With A and B being built and A met again, the message reads "A -> B -> A".
      for (auto it = std::find(building_.begin(), building_.end(), key); it != building_.end(); ++it) chain += *it + " -> ";
      ctx.Fail("a template that does not refer back to itself (" + chain + key + ")");
    }
    building_.push_back(key);
    // Pops the key on every way out, including a throw, so a failed template can be tried again
    // without being taken for a cycle.
    struct Built {
      std::vector<std::string>& b;
      ~Built() { b.pop_back(); }
    } built{building_};
    // The JSON is moved away here, so the type name had to be copied out before.
    SceneBuilder builder(engine_, std::move(j), full);
    while (!builder.Step(1 << 20)) {}
    GameObject* root = builder.TakeRoots().front();
    loaded_[key] = root;
    return root;
  }
  const TypeInfo* type = TypeRegistry::Find(typeName);
  {
    ReadContext::Scope s(ctx, "type");
    if (!type || !type->IsA(Asset::StaticType())) ctx.Fail("a known asset type, not \"" + typeName + "\"");
    if (!type->create) ctx.Fail("a concrete asset type, not \"" + typeName + "\"");
  }
  std::unique_ptr<Object> created = type->create();
  // The static cast relies on the IsA check above. Ownership then passes from the Object pointer
  // to owned_, while loaded_ holds a plain pointer.
  auto* asset = static_cast<Asset*>(created.get());
  created.release();
  owned_.emplace_back(asset);
  asset->SetName(name);
  asset->assetPath_ = key;
  loaded_[key] = asset;  // before its fields, so assets that refer to each other resolve
  try {
    ReadFields(*asset, j, full, {"type"});
    asset->OnLoaded();
  } catch (const DataError&) {
    // A failed asset leaves both the cache and owned_, so a later load reads the file again
    // instead of returning a half-filled object.
    Remove(asset);
    throw;
  } catch (const std::exception& e) {
    Remove(asset);
    // Other standard exceptions become a DataError naming the file, which is the type that Load
    // catches and logs.
    throw DataError(full, "/", std::string("a loadable asset (") + e.what() + ")");
  } catch (...) {
    Remove(asset);
    throw;
  }
  return asset;
}

void AssetDatabase::ReadFields(Object& target, const Json& j, const std::string& file, const std::vector<std::string>& skip) {
  ReadContext ctx;
  ctx.file = file;
  // Uses Load, not LoadOrThrow: a bad reference is logged and resolves to null, and the exception
  // does not reach the asset that refers to it.
  ctx.resolveAsset = [this](const std::string& path) { return Load(path); };
  std::vector<std::string_view> keys(skip.begin(), skip.end());
  ReadObjectFields(target, j, ctx, keys);
}

Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset) {
  // Gives the database ownership but adds no path entry, so Load cannot find an asset added this
  // way.
  owned_.push_back(std::move(asset));
  return owned_.back().get();
}

void AssetDatabase::Remove(Object* asset) {
  // The path entry goes before the object is destroyed, so loaded_ does not keep a dangling
  // pointer. For a template only this entry is dropped, as owned_ holds just assets.
  for (auto it = loaded_.begin(); it != loaded_.end(); ++it)
    if (it->second == asset) {
      loaded_.erase(it);
      break;
    }
  std::erase_if(owned_, [asset](const std::unique_ptr<Asset>& a) { return a.get() == asset; });
}

Object* Resources::Load(std::string_view name) {
  AssetDatabase& db = Engine::Get().assets();
  std::string path = "Resources/" + std::string(name);
  // A missing settings file is a quiet null; going straight to Load would log an error.
  if (!db.Exists(path)) return nullptr;
  return db.Load(path);
}

}  // namespace engine
