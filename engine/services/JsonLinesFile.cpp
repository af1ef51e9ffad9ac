#include "engine/services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/services/Application.h"

namespace engine {

std::string JsonLinesFile::path() const {
  return (std::filesystem::path(Application::persistentDataPath()) / fileName_).string();
}

void JsonLinesFile::Append(Json line) const {
  Json out = Json::object();
  if (Engine::Current()) {
    out["frame"] = Time::frameCount();
    out["realtime"] = Time::realtimeSinceStartup();
  }
  for (auto& [k, v] : line.items()) out[k] = v;
  // A journal for people, not state: a failed append is not worth failing the call.
  std::ofstream file(path(), std::ios::app | std::ios::binary);
  if (file) file << out.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace engine
