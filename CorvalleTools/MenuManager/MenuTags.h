#pragma once
#include <memory>
#include <string>
#include <vector>

namespace CorvalleTools::Menus {

// The menu tag names as editor tooling keeps them, in a text file of the project, one per
// line. Only tooling creates an instance; in the running game none exists and the registry
// uses its own tag list.
class MenuTags {
 public:
  explicit MenuTags(std::vector<std::string> tags) : Tags(std::move(tags)) {}

  std::vector<std::string> Tags;

  static MenuTags* Instance() { return instance_.get(); }
  static bool Exists() { return instance_ != nullptr; }
  // The project data folder followed by "/CorvalleTools/MenuManager/Tags.txt", through the
  // registry's platform check; worked out once per project folder.
  static const std::string& SaveMenuTagsPath();
  // A new instance holding `tags`, written to the file one per line.
  static void Create(std::vector<std::string> tags);
  // A new instance holding the file's lines when it exists, else Create(defaultTags).
  static void CreateFromLoad(std::vector<std::string> defaultTags);

 private:
  static void Set(std::vector<std::string> tags);
  static inline std::unique_ptr<MenuTags> instance_;
};

}  // namespace CorvalleTools::Menus
