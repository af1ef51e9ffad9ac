#include "engine/input/TouchTimeline.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <fstream>

#include "engine/input/ScriptedInput.h"
#include "engine/reflect/DataError.h"

namespace engine {

namespace {

TouchPhase PhaseOf(const std::string& name, bool& ok) {
  ok = true;
  if (name == "began") return TouchPhase::Began;
  if (name == "moved") return TouchPhase::Moved;
  if (name == "stationary") return TouchPhase::Stationary;
  if (name == "ended") return TouchPhase::Ended;
  if (name == "cancelled") return TouchPhase::Canceled;
  ok = false;
  return TouchPhase::Began;
}

}  // namespace

TouchTimeline TouchTimeline::Parse(const Json& j, const std::string& file) {
  if (!j.is_object() || !j.contains("touches") || !j["touches"].is_array())
    throw DataError(file, "/touches", "an array of touches");
  TouchTimeline out;
  const Json& touches = j["touches"];
  for (std::size_t i = 0; i < touches.size(); ++i) {
    const std::string at = "/touches/" + std::to_string(i);
    const Json& t = touches[i];
    if (!t.is_object()) throw DataError(file, at, "an object with finger, time, phase and position");
    Entry e;
    // Beyond the int range the finger would silently become another one.
    const Json* finger = t.contains("finger") ? &t["finger"] : nullptr;
    if (!finger || !finger->is_number_integer() ||
        (finger->is_number_unsigned() ? finger->get<std::uint64_t>() > INT_MAX
                                      : finger->get<std::int64_t>() < INT_MIN || finger->get<std::int64_t>() > INT_MAX))
      throw DataError(file, at + "/finger", "an integer");
    e.finger = finger->get<int>();
    if (!t.contains("time") || !t["time"].is_number() || !std::isfinite(t["time"].get<double>()) ||
        t["time"].get<double>() < 0)
      throw DataError(file, at + "/time", "a number of seconds, 0 or more");
    e.time = t["time"].get<double>();
    bool ok = false;
    if (t.contains("phase") && t["phase"].is_string()) e.phase = PhaseOf(t["phase"].get<std::string>(), ok);
    if (!ok) throw DataError(file, at + "/phase", R"("began", "moved", "stationary", "ended" or "cancelled")");
    const Json* p = t.contains("position") ? &t["position"] : nullptr;
    if (!p || !p->is_object() || !p->contains("x") || !p->contains("y") || !(*p)["x"].is_number() ||
        !(*p)["y"].is_number())
      throw DataError(file, at + "/position", "an object with numbers x, y (pixels)");
    e.position = Vector2((*p)["x"].get<float>(), (*p)["y"].get<float>());
    out.entries.push_back(e);
  }
  std::stable_sort(out.entries.begin(), out.entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  return out;
}

TouchTimeline TouchTimeline::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw DataError(path, "", "a readable touch timeline file");
  Json j = Json::parse(in, nullptr, false);
  if (j.is_discarded()) throw DataError(path, "", "valid JSON");
  return Parse(j, path);
}

void TouchTimeline::QueueOn(ScriptedInput& input, double frameTime) const {
  if (frameTime <= 0) frameTime = 1.0 / 60.0;
  for (const Entry& e : entries) {
    // Frame n (from 0) starts at n frame times; a hair of slack keeps exact multiples in place.
    const double n = std::floor(e.time / frameTime + 1e-6);
    input.Touch(e.finger, e.phase, e.position, static_cast<int>(std::max(0.0, std::min(n, 1e9))));
  }
}

}  // namespace engine
