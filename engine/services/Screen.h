#pragma once
#include "engine/math/Rect.h"

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // Hz
  bool operator==(const Resolution&) const = default;
};

// Values for Screen::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The app's drawing surface in pixels. Headless runs pose as a 1080 x 1920 portrait phone;
// the window backend and tests set the real values. Everything returns to those defaults
// when the engine is torn down.
class Screen {
 public:
  static int width();
  static int height();
  // Sizes below one pixel are refused with a warning.
  static void SetResolution(int width, int height);
  static Resolution currentResolution();
  static void SetRefreshRate(int hz);

  // Dots per inch as the platform reports them; 0 when it does not know.
  static float dpi();
  static void SetDpi(float dpi);

  // The part of the screen clear of notches and rounded corners, in pixels from the lower
  // left. The whole screen until set.
  static Rect safeArea();
  static void SetSafeArea(Rect area);

  // Seconds of inactivity before the display dims, or a SleepTimeout value.
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
