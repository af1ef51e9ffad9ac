/*
 * Turns a platform value into its enumerator's name, as a string literal the caller need not free.
 */
#include "engine/services/RuntimePlatform.h"

namespace engine {

const char* ToString(RuntimePlatform platform) {
  // Without a default label, compilers that check enum switches can point out an enumerator added
  // without a name here.
  switch (platform) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::OSXEditor: return "OSXEditor";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
  }
  // Reached only by a value outside the listed enumerators, such as a cast integer.
  return "LinuxPlayer";
}

}  // namespace engine
