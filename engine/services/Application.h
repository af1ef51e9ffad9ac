#pragma once
#include <string>

#include "engine/services/NetworkReachability.h"
#include "engine/services/RuntimePlatform.h"

namespace engine {

// Facts about the running app and its few global settings. Settable values return to
// their defaults when the engine is torn down.
class Application {
 public:
  // GRAVELMARCH_DATA_DIR when set, else $XDG_DATA_HOME/Gravelmarch, else
  // ~/.local/share/Gravelmarch. Absolute, without a trailing slash; created on first use.
  static std::string persistentDataPath();

  static std::string productName();  // "Gravelmarch"
  static std::string companyName();
  static std::string identifier();   // the application id
  static std::string engineVersion();

  static std::string version();  // "1.0.0" unless set
  static void SetVersion(std::string version);

  // An id of this build; the default is fixed when the engine is compiled.
  static std::string buildGUID();
  static void SetBuildGUID(std::string guid);

  // The desktop platform this runs on, unless set (tests pose as a phone or an editor).
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isEditor();
  static bool isMobilePlatform();

  // Measured from the machine's network interfaces unless set.
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // -1: the platform's default rate.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // True while an engine runs.
  static bool isPlaying();

  // Asks the running engine to quit (OnApplicationQuit to every behaviour) and writes the
  // player preferences.
  static void Quit();
};

}  // namespace engine
