#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Contexts.h"
#include "engine/reflect/Json.h"

namespace engine {

class Engine;
class GameObject;
class Object;

// Builds object trees from scene or template JSON into the staging scene, a few objects
// per step so a load can show progress. Objects first, then their fields, so references
// ({"ref": id}) can point anywhere in the file. A failure removes everything built.
class SceneBuilder {
 public:
  // `basePath` is where `objects` sits in the file, for error paths ("objects" in a scene).
  SceneBuilder(Engine& engine, Json objects, std::string file, const std::string& basePath = {});
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // Does up to `budget` objects of work; true when everything is built. Throws DataError.
  bool Step(int budget);
  float progress() const;
  // The built roots, now owned by the caller (still in the staging scene).
  std::vector<GameObject*> TakeRoots();

 private:
  struct Node {
    const Json* json;
    int parent;
    std::string path;
    GameObject* object = nullptr;
  };
  void Flatten(const Json& root, std::string path);
  void Create(Node& n);
  void Fill(Node& n);
  void Cleanup();

  Engine& engine_;
  Json doc_;
  std::string file_;
  std::vector<Node> nodes_;
  std::unordered_map<long long, Object*> ids_;
  ReadContext ctx_;
  std::size_t created_ = 0, filled_ = 0;
  bool taken_ = false;
};

}  // namespace engine
