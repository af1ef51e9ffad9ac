#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/DataError.h"
#include "engine/reflect/Json.h"

namespace engine {

class Object;
class TypeInfo;

// State of one read of a data file: where we are (for errors) and how references resolve.
class ReadContext {
 public:
  std::string file;
  // {"ref": n} inside the same scene or template file.
  std::function<Object*(long long id)> resolveRef;
  // {"asset": "path"} to another asset file.
  std::function<Object*(const std::string& path)> resolveAsset;

  [[noreturn]] void Fail(const std::string& expected) const { throw DataError(file, Path(), expected); }
  std::string Path() const {
    std::string p;
    for (auto& s : path_)
      if (!s.empty()) p += "/" + s;
    return p.empty() ? "/" : p;
  }
  void Push(std::string segment) { path_.push_back(std::move(segment)); }
  void Pop() { path_.pop_back(); }

  struct Scope {
    ReadContext& ctx;
    Scope(ReadContext& c, std::string seg) : ctx(c) { ctx.Push(std::move(seg)); }
    ~Scope() { ctx.Pop(); }
  };

 private:
  std::vector<std::string> path_;
};

// Maps objects of a copied tree to their copies; references outside the tree stay as they are.
struct CopyContext {
  std::unordered_map<const Object*, Object*> remap;
  Object* Map(Object* o) const {
    if (!o) return nullptr;
    auto it = remap.find(o);
    return it == remap.end() ? o : it->second;
  }
};

// How object references are written (scene tools); records hold none.
struct WriteContext {
  std::function<Json(const Object*)> refOf;
};

}  // namespace engine
