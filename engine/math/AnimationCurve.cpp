/*
 * Evaluates keyframed curves and edits their key lists. Evaluate makes sure the keys are in time
 * order, wraps a time outside the key range, finds the two keys around it and blends them with a
 * Hermite or a weighted Bezier cubic. Since keys is a public member, callers can leave it out of
 * order: reading then works on a sorted copy, while AddKey sorts the list itself. The factories
 * only choose keys and tangents and rely on the same evaluation.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The modes are bit flags: Both (3) contains In (1) and Out (2), so it passes either test.
bool Has(WeightedMode mode, WeightedMode flag) {
  return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

// Here s runs from 0 to 1 across the span, so m0 and m1 must be slopes already multiplied by the
// span length.
float Hermite(float p0, float m0, float p1, float m1, float s) {
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2.f * s3 - 3.f * s2 + 1.f) * p0 + (s3 - 2.f * s2 + s) * m0 + (-2.f * s3 + 3.f * s2) * p1 +
         (s3 - s2) * m1;
}

float Bezier(float p0, float p1, float p2, float p3, float u) {
  const float v = 1.f - u;
  return v * v * v * p0 + 3.f * v * v * u * p1 + 3.f * v * u * u * p2 + u * u * u * p3;
}

// Derivative of Bezier with respect to u, used for the Newton step in SolveBezierTime.
float BezierSlope(float p0, float p1, float p2, float p3, float u) {
  const float v = 1.f - u;
  return 3.f * v * v * (p1 - p0) + 6.f * v * u * (p2 - p1) + 3.f * u * u * (p3 - p2);
}

// Parameter u at which the time Bezier (0, x1, x2, 1) reaches s. With handle weights in 0..1
// the time curve never decreases, so the root is bracketed by [0, 1]; Newton steps that leave
// the bracket fall back to bisection.
float SolveBezierTime(float x1, float x2, float s) {
  // Starting at s is exact for handles at 1/3 and 2/3, where the time curve is simply u.
  float lo = 0.f, hi = 1.f, u = s;
  for (int i = 0; i < 32; ++i) {
    const float x = Bezier(0.f, x1, x2, 1.f, u) - s;
    if (std::fabs(x) < 1e-7f) break;
    if (x > 0.f) {
      hi = u;
    } else {
      lo = u;
    }
    const float slope = BezierSlope(0.f, x1, x2, 1.f, u);
    // On a nearly flat curve the division would blow up; -1 lies outside the bracket and so forces
    // bisection. The negated test below also sends a NaN step there.
    float next = slope > 1e-6f ? u - x / slope : -1.f;
    if (!(next > lo && next < hi)) next = 0.5f * (lo + hi);
    u = next;
  }
  return u;
}

float EvaluateSpan(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  if (!(span > 0.f)) return b.value;  // also a span to or from a NaN key time
  // A non-finite tangent on either side holds a's value for the whole span. The jump comes at
  // b.time, where the search in EvaluateSorted already picks the span starting at b.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // stepped
  const float s = (time - a.time) / span;
  const bool outWeighted = Has(a.weightedMode, WeightedMode::Out);
  const bool inWeighted = Has(b.weightedMode, WeightedMode::In);
  if (!outWeighted && !inWeighted) {
    return Hermite(a.value, a.outTangent * span, b.value, b.inTangent * span, s);
  }
  // An unweighted side gets 1/3, the reach at which the Bezier equals the Hermite form, so one
  // weighted side can be mixed with a plain one.
  const float w1 = outWeighted ? Mathf::Clamp01(a.outWeight) : 1.f / 3.f;
  const float w2 = inWeighted ? Mathf::Clamp01(b.inWeight) : 1.f / 3.f;
  const float u = SolveBezierTime(w1, 1.f - w2, s);
  // Each handle follows its tangent for weight * span units of time: weight 0.5, span 2 and
  // tangent 3 put the first handle 3 above a.value.
  return Bezier(a.value, a.value + w1 * span * a.outTangent, b.value - w2 * span * b.inTangent,
                b.value, u);
}

float WrapTime(float time, float first, float last, WrapMode mode) {
  const float length = last - first;
  // Without a positive length there is no period to wrap into. Modes other than Loop and PingPong
  // also return the time unchanged, and the caller then holds the end value.
  if (length <= 0.f) return time;
  if (mode == WrapMode::Loop) return first + Mathf::Repeat(time - first, length);
  if (mode == WrapMode::PingPong) return first + Mathf::PingPong(time - first, length);
  return time;
}

float EvaluateSorted(const AnimationCurve& curve, const std::vector<Keyframe>& keys, float time) {
  if (keys.empty()) return 0.f;
  // A NaN time would pass every range check below, so it is answered with the first key.
  if (keys.size() == 1 || std::isnan(time)) return keys.front().value;
  const float first = keys.front().time;
  const float last = keys.back().time;
  if (time < first) time = WrapTime(time, first, last, curve.preWrapMode);
  if (time > last) time = WrapTime(time, first, last, curve.postWrapMode);
  if (time <= first) return keys.front().value;
  if (time >= last) return keys.back().value;
  // First key strictly after time; the span starts at the key before it. A key time of NaN
  // orders with nothing, so the search may end at either end: the curve then holds that end.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys.end()) return keys.back().value;
  if (next == keys.begin()) return keys.front().value;
  return EvaluateSpan(*(next - 1), *next, time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
  // The stable sort keeps keys of equal time in the order given. Between the ends such a pair
  // makes a jump: the earlier one closes the span before, the later one opens the span after.
  std::stable_sort(keys.begin(), keys.end(), ByTime);
}

// Out-of-order keys cost a copy and a sort on each call, as a const method can't reorder the list.
float AnimationCurve::Evaluate(float time) const {
  if (std::is_sorted(keys.begin(), keys.end(), ByTime)) return EvaluateSorted(*this, keys, time);
  std::vector<Keyframe> sorted = keys;
  std::stable_sort(sorted.begin(), sorted.end(), ByTime);
  return EvaluateSorted(*this, sorted, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // The binary search below needs sorted keys. Indexes held from before an out-of-order edit may
  // change here.
  std::stable_sort(keys.begin(), keys.end(), ByTime);
  const auto at = std::lower_bound(keys.begin(), keys.end(), key, ByTime);
  if (at != keys.end() && at->time == key.time) return -1;
  // Take the position after inserting: the insert may reallocate.
  const auto inserted = keys.insert(at, key);
  return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey(Keyframe(time, value));
  // Only the new key is smoothed; its neighbours keep their tangents.
  if (index >= 0) SmoothTangents(index);
  return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= size()) return -1;
  Keyframe moved = key;
  const bool taken = std::any_of(keys.begin(), keys.end(), [&](const Keyframe& k) {
    // The key being moved is left out, so keeping its own time is no conflict. With keys at 0, 1
    // and 2, moving index 0 to time 1 leaves it at 0 with its other fields replaced; moving it to
    // 5 returns index 2.
    return &k != &keys[static_cast<std::size_t>(index)] && k.time == key.time;
  });
  if (taken) moved.time = keys[static_cast<std::size_t>(index)].time;
  keys.erase(keys.begin() + index);
  return AddKey(moved);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= size()) return;
  keys.erase(keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index) {
  if (index < 0 || index >= size()) return;
  Keyframe& key = keys[static_cast<std::size_t>(index)];
  float slope = 0.f;
  // The slope ignores the key's own value: neighbours (0, 0) and (2, 4) give 2. Neighbours at
  // equal times leave it at 0 instead of dividing by zero.
  if (index > 0 && index + 1 < size()) {
    const Keyframe& prev = keys[static_cast<std::size_t>(index - 1)];
    const Keyframe& next = keys[static_cast<std::size_t>(index + 1)];
    if (next.time > prev.time) slope = (next.value - prev.value) / (next.time - prev.time);
  }
  key.inTangent = slope;
  key.outTangent = slope;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // From (0, 0) to (2, 10) the tangent is 5 on both inner sides, which makes the cubic a straight
  // line.
  const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, 0.f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // Both tangents are 0, so the curve starts and ends flat: a quarter of the way through it has
  // covered about 0.156 of the change.
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

}  // namespace engine
