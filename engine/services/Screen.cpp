/*
 * Keeps the screen's state in one settings struct that getters read and setters change. Reads go
 * through settings(), while changes go through writable(), which arms the teardown reset before
 * handing out the same object.
 */
#include "engine/services/Screen.h"

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/services/ResetAtTeardown.h"

namespace engine {

namespace {

// These initialisers are also the teardown values, since the reset assigns a freshly built
// Settings.
struct Settings {
  int width = 1080;
  int height = 1920;
  int refreshRate = 60;
  float dpi = 420.f;
  // Empty means "follow the current size", so it is resolved on reading and not stored.
  std::optional<Rect> safeArea;
  int sleepTimeout = SleepTimeout::SystemSetting;
};

Settings& settings() { return TeardownSettings<Settings>::Read(); }
Settings& writable() { return TeardownSettings<Settings>::Write(); }

}  // namespace

int Screen::width() { return settings().width; }
int Screen::height() { return settings().height; }

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::LogWarning("Screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return;
  }
  // Taken only after the check, so a refused size neither changes a value nor arms the reset.
  Settings& s = writable();
  s.width = width;
  s.height = height;
}

Resolution Screen::currentResolution() { return {settings().width, settings().height, settings().refreshRate}; }
void Screen::SetRefreshRate(int hz) { writable().refreshRate = hz; }

float Screen::dpi() { return settings().dpi; }
void Screen::SetDpi(float dpi) { writable().dpi = dpi; }

Rect Screen::safeArea() {
  const Settings& s = settings();
  // With no area set, a resolution of 800 x 600 gives Rect(0, 0, 800, 600). Once set, the area
  // stays as it is when the resolution changes.
  return s.safeArea.value_or(Rect(0.f, 0.f, static_cast<float>(s.width), static_cast<float>(s.height)));
}
void Screen::SetSafeArea(Rect area) { writable().safeArea = area; }

int Screen::sleepTimeout() { return settings().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { writable().sleepTimeout = timeout; }

}  // namespace engine
