#pragma once
#include <vector>

namespace engine {

enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

// What a curve reads before its first key and after its last one. Once, Clamp, ClampForever and
// Default all hold the end value.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;   // slope arriving at the key; infinite means a step
  float outTangent = 0.f;  // slope leaving the key; infinite means a step
  // Weights only matter on a weighted side; they set how far the Bezier handle reaches into
  // the span (1/3 is the plain Hermite shape).
  float inWeight = 1.f / 3.f;
  float outWeight = 1.f / 3.f;
  WeightedMode weightedMode = WeightedMode::None;

  Keyframe() = default;
  // A plain, unweighted key: weights read 0, as callers that print keys expect.
  Keyframe(float t, float v, float inTan = 0.f, float outTan = 0.f)
      : time(t), value(v), inTangent(inTan), outTangent(outTan), inWeight(0.f), outWeight(0.f) {}
  // A key weighted on both sides.
  Keyframe(float t, float v, float inTan, float outTan, float inW, float outW)
      : time(t),
        value(v),
        inTangent(inTan),
        outTangent(outTan),
        inWeight(inW),
        outWeight(outW),
        weightedMode(WeightedMode::Both) {}

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// Keys sorted by time; each span is a cubic between its two keys: Hermite from the values and
// the tangents scaled by the span length, or a Bezier with the key weights when either side is
// weighted. An empty curve reads 0, a single key reads its value everywhere.
class AnimationCurve {
 public:
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keyframes);  // sorted by time

  float Evaluate(float time) const;

  // Insert in time order; -1 (and no change) when a key already sits at that time.
  int AddKey(const Keyframe& key);
  // A key whose tangents follow its neighbours (flat at the ends).
  int AddKey(float time, float value);
  // Replaces key index; if another key already sits at key.time, the old time is kept.
  // Returns the key's new index, or -1 for a bad index.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);  // ignores a bad index
  // Sets both tangents of key index to the slope through its neighbours (flat at the ends).
  void SmoothTangents(int index);

  int size() const { return static_cast<int>(keys.size()); }
  int length() const { return size(); }
  Keyframe& operator[](int index) { return keys[static_cast<std::size_t>(index)]; }
  const Keyframe& operator[](int index) const { return keys[static_cast<std::size_t>(index)]; }

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                  float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

}  // namespace engine
