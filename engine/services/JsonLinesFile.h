#pragma once
#include <string>

#include "engine/reflect/Json.h"

namespace engine {

// Appends one JSON object a line to a file in the persistent data folder, so a person
// running the game can read what an outside service was asked. Each line also holds the
// frame and the real time of the call when an engine runs.
class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}
  void Append(Json line) const;
  std::string path() const;

 private:
  std::string fileName_;
};

}  // namespace engine
