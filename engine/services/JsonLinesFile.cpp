#include "engine/services/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/services/Application.h"

namespace engine {

namespace {

// Opens for append without following a symbolic link in the file's place: a link would make
// the game write into whatever file it points at.
int OpenForAppend(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// A link found in the file's place goes aside as "<name>.corrupt", as unreadable saves do,
// and is reported once for each file.
void MoveLinkAside(const std::string& path) {
  static std::set<std::string> reported;
  std::error_code ec;
  const std::string aside = path + ".corrupt";
  std::filesystem::rename(path, aside, ec);
  if (!reported.insert(path).second) return;
  if (ec)
    Debug::LogError("The record file " + path + " is a symbolic link and could not be moved aside: " + ec.message() +
                    "; nothing is written to it");
  else
    Debug::LogWarning("The record file " + path + " was a symbolic link; moved it to " + aside +
                      " and started a new file");
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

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
  const std::string file = path();
  int fd = OpenForAppend(file);
  if (fd < 0 && errno == ELOOP) {
    MoveLinkAside(file);
    fd = OpenForAppend(file);
  }
  // A journal for people, not state: a failed append is not worth failing the call.
  if (fd < 0) return;
  WriteAll(fd, out.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
  ::close(fd);
}

}  // namespace engine
