/*
 * Answers questions about the device from Linux system files and POSIX calls, with a fallback for
 * each fact that cannot be read. The device id is tried in order: a value set by code, a digest of
 * the machine id, then a random id stored in the data folder. Set values live in teardown
 * settings, whereas the machine digest is kept for the whole process.
 */
#include "engine/services/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "engine/services/Application.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/HexDigest.h"
#include "engine/services/ResetAtTeardown.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Settings {
  // Optional, so that an id set to an empty string still counts as set.
  std::optional<std::string> deviceId;
  std::string graphicsDeviceName = "Null Device";
};

Settings& settings() { return TeardownSettings<Settings>::Read(); }
Settings& writable() { return TeardownSettings<Settings>::Write(); }

// A missing or unreadable file yields an empty string, which callers take as "no value". Trailing
// whitespace goes too, so a line ending in a carriage return compares clean.
std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

// Accepts exactly 32 hex digits in either case; a truncated or edited id file fails this and is
// replaced.
bool IsHexId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string MachineId() {
  // The second path is tried only when the first gives an empty line.
  for (const char* f : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::string id = FirstLine(f);
    if (!id.empty()) return id;
  }
  return {};
}

// Kept beside the player's data so the id survives as long as that data does.
std::string StoredRandomId() {
  fs::path file = fs::path(Application::persistentDataPath()) / "device-id";
  std::string id = FirstLine(file);
  if (IsHexId(id)) return id;
  std::random_device rd;
  // The digest must come out as 32 hex digits, or IsHexId would reject the stored id on the next
  // call and a new one would be made.
  id = HexDigest(std::to_string(rd()) + ":" + std::to_string(rd()) + ":" + std::to_string(rd()));
  WriteFileAtomically(file, id + "\n");
  return id;
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
  if (settings().deviceId) return *settings().deviceId;
  // Worked out once, on the first call that finds no set id. Mixing in the application identifier
  // gives two applications on one machine different ids.
  static const std::string machine = [] {
    std::string id = MachineId();
    return id.empty() ? std::string() : HexDigest(Application::identifier() + ":" + id);
  }();
  // The stored id is looked up on each call, not cached, so it follows the data folder if that
  // changes.
  return machine.empty() ? StoredRandomId() : machine;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { writable().deviceId = std::move(id); }

std::string SystemInfo::deviceModel() {
  std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return model.empty() ? "PC" : model;
}

std::string SystemInfo::deviceName() {
  // The array starts zeroed and the call is told it is one byte shorter, so the last byte stays a
  // terminator even if a long name is cut.
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0 || !name[0]) return "localhost";
  return name;
}

std::string SystemInfo::operatingSystem() {
  utsname u{};
  if (::uname(&u) != 0) return "Unknown";
  return std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
}

std::string SystemInfo::graphicsDeviceName() { return settings().graphicsDeviceName; }
void SystemInfo::SetGraphicsDeviceName(std::string name) { writable().graphicsDeviceName = std::move(name); }

}  // namespace engine
