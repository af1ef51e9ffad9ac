/*
 * Serves one main display from settings shared by the static functions: its native size is stored
 * here, while its rendering size is read from Screen on each call.
 */
#include "engine/services/Display.h"

#include "engine/services/ResetAtTeardown.h"
#include "engine/services/Screen.h"

namespace engine {

namespace {

struct Settings {
  Display main;
  bool attached = true;
};

Settings& settings() { return TeardownSettings<Settings>::Read(); }
Settings& writable() { return TeardownSettings<Settings>::Write(); }

}  // namespace

int Display::renderingWidth() const { return Screen::width(); }
int Display::renderingHeight() const { return Screen::height(); }

Display* Display::main() { return settings().attached ? &settings().main : nullptr; }

void Display::SetMainSystemSize(int width, int height) {
  Settings& s = writable();
  s.main.systemWidth_ = width;
  s.main.systemHeight_ = height;
}

void Display::SetMainAttached(bool attached) {
  // Detaching makes main() return null but leaves the stored size alone.
  writable().attached = attached;
}

}  // namespace engine
