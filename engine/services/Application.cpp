/*
 * Answers static queries about the app from compiled-in constants, the host machine and one shared
 * Settings value that the setters change. A getter for a settable fact reads that value first;
 * where nothing was set, it gives a constant, the platform compiled for or a fresh measurement.
 * isEditor and isMobilePlatform go through platform(), so a platform set by hand reaches them too.
 * persistentDataPath works the folder out from the environment on each call and creates it when it
 * is missing.
 */
#include "engine/services/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/services/HexDigest.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/ResetAtTeardown.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProductName = "Gravelmarch";
constexpr const char* kCompanyName = "Corvalle";
constexpr const char* kIdentifier = "com.corvalle.gravelmarch";
constexpr const char* kEngineVersion = "1.0.0";
constexpr const char* kDefaultVersion = "1.0.0";

// An empty optional means "not set", which differs from any real value: a reachability set to
// NotReachable still wins over the measurement.
struct Settings {
  std::string version = kDefaultVersion;
  std::optional<std::string> buildGUID;
  std::optional<RuntimePlatform> platform;
  std::optional<NetworkReachability> reachability;
  int targetFrameRate = -1;
};

Settings& settings() { return TeardownSettings<Settings>::Read(); }
Settings& writable() { return TeardownSettings<Settings>::Write(); }

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  // A variable that is set but empty counts as unset, so the caller moves on to its next choice.
  return v && *v ? v : nullptr;
}

fs::path CleanFolder(fs::path p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (!ec) p = abs;
  p = p.lexically_normal();
  // Normalizing keeps a trailing slash, which leaves the filename empty: "/data/game/" becomes
  // "/data/game" here, while "/" stays as it is.
  if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
  return p;
}

fs::path ResolveDataFolder() {
  if (const char* dir = Env("GRAVELMARCH_DATA_DIR")) return CleanFolder(dir);
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (const char* xdg = Env("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
    return CleanFolder(fs::path(xdg) / kProductName);
  if (const char* home = Env("HOME")) return CleanFolder(fs::path(home) / ".local" / "share" / kProductName);
  // With no usable variable, the folder lies under the current working directory.
  return CleanFolder(fs::path(kProductName));
}

RuntimePlatform HostPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

// Any running interface other than loopback with an address counts as a local network.
NetworkReachability MeasureReachability() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability result = NetworkReachability::NotReachable;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before the family is
    // read.
    if (!a->ifa_addr) continue;
    int family = a->ifa_addr->sa_family;
    // One interface can appear once per address, including link-layer entries; counting those
    // would report a network on an interface that has no IP address.
    if (family != AF_INET && family != AF_INET6) continue;
    unsigned flags = a->ifa_flags;
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
      result = NetworkReachability::ReachableViaLocalAreaNetwork;
      // Leaves only the loop, so the list is still freed below.
      break;
    }
  }
  ::freeifaddrs(list);
  return result;
}

}  // namespace

std::string Application::persistentDataPath() {
  fs::path folder = ResolveDataFolder();
  // Checked on every call: tests point the variable at fresh folders and remove them again.
  static fs::path reported;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    // The same folder failing repeatedly is logged once, but a different one is logged again:
    // failures for A, A, B give two messages. The path is returned even when creation failed, so
    // callers still have to handle errors when they open files in it.
    if (ec && folder != reported) {
      reported = folder;
      Debug::LogError("Cannot create the data folder " + folder.string() + ": " + ec.message());
    }
  }
  return folder.string();
}

std::string Application::productName() { return kProductName; }
std::string Application::companyName() { return kCompanyName; }
std::string Application::identifier() { return kIdentifier; }
std::string Application::engineVersion() { return kEngineVersion; }

std::string Application::version() { return settings().version; }
void Application::SetVersion(std::string version) { writable().version = std::move(version); }

std::string Application::buildGUID() {
  if (settings().buildGUID) return *settings().buildGUID;
  // Computed on the first call that finds no id set, then kept. The date and time are those of
  // compiling this source file, so rebuilding other files alone leaves the id unchanged.
  static const std::string compiled = HexDigest(std::string(kIdentifier) + " " + __DATE__ + " " + __TIME__);
  return compiled;
}
void Application::SetBuildGUID(std::string guid) { writable().buildGUID = std::move(guid); }

RuntimePlatform Application::platform() { return settings().platform.value_or(HostPlatform()); }
void Application::SetPlatform(RuntimePlatform platform) { writable().platform = platform; }

bool Application::isEditor() {
  switch (platform()) {
    case RuntimePlatform::LinuxEditor:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::OSXEditor: return true;
    default: return false;
  }
}

bool Application::isMobilePlatform() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

NetworkReachability Application::internetReachability() {
  // A set value skips the interface scan; otherwise each call scans again, so the answer follows a
  // network that comes or goes.
  if (settings().reachability) return *settings().reachability;
  return MeasureReachability();
}
void Application::SetInternetReachability(NetworkReachability reachability) {
  writable().reachability = reachability;
}

int Application::targetFrameRate() { return settings().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { writable().targetFrameRate = fps; }

bool Application::isPlaying() { return Engine::Current() != nullptr; }

void Application::Quit() {
  if (Engine* engine = Engine::Current())
    engine->Quit();
  else
    Debug::LogWarning("Quit requested with no engine running");
  // Runs on both paths, so preferences are saved even when no engine is running.
  PlayerPrefs::Save();
}

}  // namespace engine
