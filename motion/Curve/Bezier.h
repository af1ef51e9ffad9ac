#pragma once
#include <optional>
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Curve {

// Bezier segments of up to four control positions, and the scene objects that give them.
class Bezier {
 public:
  // The value is the number of control positions used.
  enum class BezierType : int { None = 0, Linear = 2, Quadratic = 3, Cubic = 4 };

  // One segment's control positions, in the curve object's space.
  struct Points {
    engine::Vector3 Origin{0.f};
    engine::Vector3 HandleA{0.f};
    engine::Vector3 HandleB{0.f};
    engine::Vector3 End{0.f};
    BezierType Type = BezierType::None;

    Points() = default;
    Points(engine::Vector3 origin, engine::Vector3 end) : Origin(origin), End(end), Type(BezierType::Linear) {}
    Points(engine::Vector3 origin, engine::Vector3 end, engine::Vector3 handle)
        : Origin(origin), HandleA(handle), End(end), Type(BezierType::Quadratic) {}
    Points(engine::Vector3 origin, engine::Vector3 end, engine::Vector3 handleA, engine::Vector3 handleB)
        : Origin(origin), HandleA(handleA), HandleB(handleB), End(end), Type(BezierType::Cubic) {}

    void SetHandle(engine::Vector3 handle);
    void SetHandles(engine::Vector3 handleA, engine::Vector3 handleB);
    void ShowLog() const;
  };

  // One segment's scene objects: its ends and their handles, with the positions last saved.
  class Group {
   public:
    Group() = default;
    Group(engine::Transform* origin, engine::Transform* start, engine::Transform* handleA, engine::Transform* end,
          engine::Transform* handleB);

    // The control positions in the origin's local space; none when origin, start or end is gone.
    std::optional<Points> GetPoint() const;
    void SavePositions();
    // A saved position moved; never when a part is missing.
    bool HasChanged() const;
    bool HasMissing() const;
    // A part it was built with has been destroyed since.
    bool HasLost() const;

    engine::Ref<engine::Transform> _origin, _start, _handleA, _end, _handleB;
    engine::Vector3 _lastStart{0.f}, _lastHandleA{0.f}, _lastEnd{0.f}, _lastHandleB{0.f};
  };

  // Whether a path of these segments must be redrawn: a part moved or was destroyed.
  static bool AnyChangedOrLost(const std::vector<Group>& groups);

  // The segment at t (clamped to 0..1); no arc-length parametrisation.
  static engine::Vector3 Position(const Points& points, float t);

  // The engine's vector inequality: squared distance of 1e-10 or more.
  static bool Differs(engine::Vector3 a, engine::Vector3 b);
};

}  // namespace Curve
