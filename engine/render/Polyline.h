#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class PolylineGeometry { Flat2D = 0, Billboard = 1, Volumetric3D = 2 };

struct PolylinePoint {
  GM_RECORD(PolylinePoint, NoBase)
 public:
  Vector3 point{0.f};
  Color color = Color::white();
  float thickness = 1.f;
};

// A vector-drawn line through points, each with its own colour and thickness, in the
// object's local space. Flat 2D geometry lies in the local XY plane.
class Polyline : public Behaviour {
  GM_OBJECT(Polyline, Behaviour)
 public:
  PolylineGeometry geometry = PolylineGeometry::Flat2D;
  bool closed = false;
  Color color = Color::white();  // tint over every point's colour
  float thickness = 1.f;         // scale over every point's thickness
  std::vector<PolylinePoint> points;

  int Count() const { return static_cast<int>(points.size()); }
  // Replace the points; each new point is white with thickness 1.
  void SetPoints(const std::vector<Vector2>& pts);
  void SetPoints(const std::vector<Vector3>& pts);
  void SetPointPosition(int index, Vector3 position);
  void SetPointColor(int index, Color c);
  void SetPointThickness(int index, float t);
  void AddPoint(Vector3 position, Color c = Color::white(), float t = 1.f);

  // Bumped by every change, so a backend rebuilds its mesh only when needed.
  std::uint32_t version() const { return version_; }

 private:
  std::uint32_t version_ = 0;
};

}  // namespace engine
