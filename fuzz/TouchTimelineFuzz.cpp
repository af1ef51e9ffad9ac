// The scripted input file (--input): read, queued on the scripted backend, played out.
#include <algorithm>

#include "JsonMutator.h"
#include "FuzzFixture.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchTimeline.h"
#include "engine/reflect/DataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = (fuzz::Scratch() / "input.json").string();
  fuzz::WriteBytes(file, data, size);
  try {
    const engine::TouchTimeline timeline = engine::TouchTimeline::Load(file);
    engine::ScriptedInput input;
    timeline.QueueOn(input, 1.0 / 60.0);
    engine::InputState state;
    for (int frame = 0; frame < 600 && input.pendingFrames() > 0; ++frame) {
      state.BeginFrame();
      input.Sample(state);
    }
  } catch (const engine::DataError& e) {
    // A clear refusal naming the file is the expected outcome for bad data.
    fuzz::Check(e.file() == file, "a data error names the file");
  }
  return 0;
}
