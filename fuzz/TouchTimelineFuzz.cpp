// The scripted input file (--input): read, queued on the scripted backend, played out. What
// loads is in time order, with finite positions, and each touch of a finger starts with
// "began"; every touch the input state then holds has a finite position.
#include <algorithm>
#include <cmath>
#include <set>

#include "JsonMutator.h"
#include "FuzzFixture.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchTimeline.h"
#include "engine/reflect/DataError.h"

namespace {

bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void CheckLoaded(const engine::TouchTimeline& timeline) {
  std::set<int> down;
  double previous = 0.0;
  for (const engine::TouchTimeline::Entry& e : timeline.entries) {
    fuzz::Check(std::isfinite(e.time) && e.time >= previous, "entries in time order, at finite times");
    previous = e.time;
    fuzz::Check(Finite(e.position), "positions finite");
    if (e.phase == engine::TouchPhase::Began) down.insert(e.finger);
    else fuzz::Check(down.count(e.finger) == 1, "a finger goes down before it moves, rests or lifts");
    if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Canceled) down.erase(e.finger);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = (fuzz::Scratch() / "input.json").string();
  fuzz::WriteBytes(file, data, size);
  try {
    const engine::TouchTimeline timeline = engine::TouchTimeline::Load(file);
    CheckLoaded(timeline);
    engine::ScriptedInput input;
    timeline.QueueOn(input, 1.0 / 60.0);
    engine::InputState state;
    for (int frame = 0; frame < 600 && input.pendingFrames() > 0; ++frame) {
      state.BeginFrame();
      input.Sample(state);
      for (const engine::Touch& t : state.touches()) fuzz::Check(Finite(t.position), "touches finite");
    }
  } catch (const engine::DataError& e) {
    // A clear refusal naming the file is the expected outcome for bad data.
    fuzz::Check(e.file() == file, "a data error names the file");
  }
  return 0;
}
