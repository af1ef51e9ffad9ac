#pragma once
#include <string>

namespace engine {

// Facts about the device. Set values return to what the machine reports when the engine
// is torn down.
class SystemInfo {
 public:
  // 32 hex digits, stable across runs: a fingerprint of the machine id (never the id
  // itself), or a random id kept in the data folder when the machine has none.
  static std::string deviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string id);

  static std::string deviceModel();      // the hardware's product name, or "PC"
  static std::string deviceName();       // the host name
  static std::string operatingSystem();  // e.g. "Linux 6.1.0 (x86_64)"

  // "Null Device" until a graphics backend names its device.
  static std::string graphicsDeviceName();
  static void SetGraphicsDeviceName(std::string name);
};

}  // namespace engine
