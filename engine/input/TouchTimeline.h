#pragma once
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/reflect/Json.h"

namespace engine {

class ScriptedInput;

// Finger events at given times, read from JSON:
//   {"touches": [{"finger": 0, "time": 0.5, "phase": "began", "position": {"x": 540, "y": 400}}, ...]}
// Phases: "began", "moved", "stationary", "ended", "cancelled". Times are seconds from the start
// of the run; events need not be sorted, but each touch of a finger starts with "began".
// Positions are finite floats. Bad data throws a DataError naming the file and entry.
class TouchTimeline {
 public:
  struct Entry {
    int finger = 0;
    double time = 0.0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.f};
  };
  std::vector<Entry> entries;

  static TouchTimeline Parse(const Json& j, const std::string& file = {});
  static TouchTimeline Load(const std::string& path);

  // Queues every event on the backend at the frame (of `frameTime` seconds, counted from the
  // next sampled one as frame 0 starting at time 0) during which its time comes.
  void QueueOn(ScriptedInput& input, double frameTime) const;
};

}  // namespace engine
