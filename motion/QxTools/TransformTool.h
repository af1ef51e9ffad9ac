#pragma once
#include <functional>
#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "motion/QxTools/CurveTool.h"

namespace QxTools {

// Factories of tween routines over one transform. A factory only builds the routine; the
// caller starts it on a behaviour (or the routine service) and may stop it. `onEnd` runs
// once, after the exact target was written, and never for a stopped routine. Between two
// writes a tween waits for the next physics step; the clock only sets the progress.
// The preset overloads take the easing explicitly: with both defaulted they would be
// ambiguous, and both defaults are linear anyway.
class TransformTool {
 public:
  using Curve = std::optional<engine::AnimationCurve>;
  using Callback = std::function<void()>;
  using ECurve = CurveTool::ECurve;

  static engine::Routine MoveToAtSpeed(engine::Transform* transform, engine::Vector3 to, engine::Space space, float speed,
                                       Curve curve = std::nullopt, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine MoveToAtSpeed(engine::Transform* transform, engine::Vector3 to, engine::Space space, float speed,
                                       ECurve curve, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine MoveToInTime(engine::Transform* transform, engine::Vector3 to, engine::Space space, float inTime,
                                      Curve curve = std::nullopt, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine MoveToInTime(engine::Transform* transform, engine::Vector3 to, engine::Space space, float inTime,
                                      ECurve curve, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine MoveToInTime(engine::Transform* transform, engine::Transform* to, engine::Space space, float inTime,
                                      ECurve curve = ECurve::Constant, bool unscaledTime = false, Callback onEnd = {});
  // Follows the target's world position at `speed` units per second, one physics step at a time.
  static engine::Routine MoveToAtSpeed(engine::Transform* transform, engine::Transform* to, float speed, Callback onEnd = {});

  static engine::Routine RotateToAtSpeed(engine::Transform* transform, engine::Quaternion to, engine::Space space, float speed,
                                         Curve curve = std::nullopt, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine RotateToAtSpeed(engine::Transform* transform, engine::Quaternion to, engine::Space space, float speed,
                                         ECurve curve, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine RotateToInTime(engine::Transform* transform, engine::Quaternion to, engine::Space space, float inTime,
                                        Curve curve = std::nullopt, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine RotateToInTime(engine::Transform* transform, engine::Quaternion to, engine::Space space, float inTime,
                                        ECurve curve, bool unscaledTime = false, Callback onEnd = {});

  static engine::Routine ScaleToAtSpeed(engine::Transform* transform, engine::Vector3 to, float speed,
                                        Curve curve = std::nullopt, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine ScaleToAtSpeed(engine::Transform* transform, engine::Vector3 to, float speed, ECurve curve,
                                        bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine ScaleToInTime(engine::Transform* transform, engine::Vector3 to, float inTime,
                                       Curve curve = std::nullopt, bool unscaledTime = false, Callback onEnd = {});
  static engine::Routine ScaleToInTime(engine::Transform* transform, engine::Vector3 to, float inTime, ECurve curve,
                                       bool unscaledTime = false, Callback onEnd = {});

  // Degrees between two rotations along the shorter arc; 0 when equal within tolerance.
  static float AngleBetween(engine::Quaternion a, engine::Quaternion b);

 private:
  // Where a move goes: a fixed position, or a transform re-read at every step.
  struct MoveTarget {
    engine::Vector3 position{0.f};
    engine::Ref<engine::Transform> transform;
    bool followsTransform = false;
  };

  static Curve PresetCurve(ECurve curve);
  static engine::Routine MoveInTime(engine::Ref<engine::Transform> transform, MoveTarget to, bool local, float inTime,
                                    Curve curve, bool unscaledTime, Callback onEnd);
  static engine::Routine MoveAtSpeed(engine::Ref<engine::Transform> transform, engine::Vector3 to, bool local, float speed,
                                     Curve curve, bool unscaledTime, Callback onEnd);
  static engine::Routine RotateInTime(engine::Ref<engine::Transform> transform, engine::Quaternion to, bool local,
                                      float inTime, Curve curve, bool unscaledTime, Callback onEnd);
  static engine::Routine RotateAtSpeed(engine::Ref<engine::Transform> transform, engine::Quaternion to, bool local,
                                       float speed, Curve curve, bool unscaledTime, Callback onEnd);
  static engine::Routine ScaleInTime(engine::Ref<engine::Transform> transform, engine::Vector3 to, float inTime,
                                     Curve curve, bool unscaledTime, Callback onEnd);
  static engine::Routine ScaleAtSpeed(engine::Ref<engine::Transform> transform, engine::Vector3 to, float speed,
                                      Curve curve, bool unscaledTime, Callback onEnd);
  static engine::Routine MoveToTransform(engine::Ref<engine::Transform> transform, engine::Ref<engine::Transform> to,
                                         float speed, Callback onEnd);
};

}  // namespace QxTools
