#pragma once

namespace engine {

// Where the app runs. Headless and windowed desktop runs report their desktop player.
enum class RuntimePlatform {
  LinuxPlayer,
  LinuxEditor,
  WindowsPlayer,
  WindowsEditor,
  OSXPlayer,
  OSXEditor,
  Android,
  IPhonePlayer,
  WebGLPlayer,
};

const char* ToString(RuntimePlatform platform);

}  // namespace engine
