#pragma once

namespace CorvalleTools::Core {

// Timers kept as a start time and a duration, in scaled game time.
class TimeX {
 public:
  static bool IsTimeUp(float startTime, float duration);
  // 0 to 1 through the duration; 1 for a duration of 0 or less.
  static float TimeProgression(float startTime, float duration);
};

}  // namespace CorvalleTools::Core
