#include "engine/input/TouchTimeline.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>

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

// A number that converts to a finite float: past the float range it would become infinity.
bool FitsFloat(const Json& v) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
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
    if (!p || !p->is_object() || !p->contains("x") || !p->contains("y") || !FitsFloat((*p)["x"]) ||
        !FitsFloat((*p)["y"]))
      throw DataError(file, at + "/position", "an object with numbers x, y (pixels, finite floats)");
    e.position = Vector2((*p)["x"].get<float>(), (*p)["y"].get<float>());
    out.entries.push_back(e);
  }
  // Sorted by time, keeping each entry's index in the file to name it.
  std::vector<std::size_t> byTime(out.entries.size());
  for (std::size_t k = 0; k < byTime.size(); ++k) byTime[k] = k;
  std::stable_sort(byTime.begin(), byTime.end(),
                   [&](std::size_t a, std::size_t b) { return out.entries[a].time < out.entries[b].time; });
  // A touch starts with "began": any other phase for a finger that is not down would move,
  // hold or lift a finger the game never saw go down.
  std::set<int> down;
  std::vector<Entry> sorted;
  sorted.reserve(byTime.size());
  for (std::size_t k : byTime) {
    const Entry& e = out.entries[k];
    if (e.phase == TouchPhase::Began) down.insert(e.finger);
    else if (!down.count(e.finger))
      throw DataError(file, "/touches/" + std::to_string(k) + "/phase",
                      "\"began\" first: finger " + std::to_string(e.finger) + " is not down at this time");
    else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) down.erase(e.finger);
    sorted.push_back(e);
  }
  out.entries = std::move(sorted);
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
