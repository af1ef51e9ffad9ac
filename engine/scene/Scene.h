#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded set of root objects. Owned by the SceneManager.
class Scene {
 public:
  int handle() const { return handle_; }
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return isLoaded_; }
  // Objects here never run: templates and objects being built.
  bool isStaging() const { return staging_; }
  std::size_t rootCount() const { return roots_.size(); }
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<Transform*>& roots() const { return roots_; }

 private:
  friend class SceneManager;
  friend class Engine;
  friend class Transform;
  friend class GameObject;
  int handle_ = 0;
  std::string name_;
  std::string path_;
  int buildIndex_ = -1;
  bool isLoaded_ = false;
  bool staging_ = false;
  std::vector<Transform*> roots_;
};

}  // namespace engine
