#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace engine {

// A filled vector shape through 2D points in the object's local XY plane.
class Polygon : public Behaviour {
  GM_OBJECT(Polygon, Behaviour)
 public:
  Color color = Color::white();
  std::vector<Vector2> points;

  int Count() const { return static_cast<int>(points.size()); }
  void SetPoints(std::vector<Vector2> pts) {
    points = std::move(pts);
    ++version_;
  }
  std::uint32_t version() const { return version_; }

 private:
  std::uint32_t version_ = 0;
};

}  // namespace engine
