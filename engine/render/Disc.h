#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/render/DiscGeometry.h"

namespace engine {

enum class DiscType { Disc = 0, Pie = 1, Ring = 2, Arc = 3 };

// A vector-drawn disc, ring or arc in the object's local XY plane; angles in radians,
// counter-clockwise from the local X axis.
class Disc : public Behaviour {
  GM_OBJECT(Disc, Behaviour)
 public:
  DiscType type = DiscType::Disc;
  float radius = 1.f;
  float thickness = 0.5f;  // ring and arc width
  float angRadiansStart = 0.f;
  float angRadiansEnd = 6.2831855f;
  Color color = Color::white();

  // Its triangles, kept by the draw-list build from frame to frame.
  DiscGeometry& geometry() const { return geometry_; }

 private:
  mutable DiscGeometry geometry_;
};

}  // namespace engine
