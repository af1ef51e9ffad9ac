#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "motion/Curve/PolylineCurve.h"

namespace Curve {

// The polyline curve's twin that places copies of a template at the samples instead of
// drawing a line. Copies are kept and reused, never destroyed.
class PolylineShapes : public PolylineCurve {
  GM_OBJECT(PolylineShapes, PolylineCurve)
 public:
  engine::Ref<engine::GameObject> _shape;
  std::vector<engine::Ref<engine::GameObject>> _shapes;

 protected:
  void Draw(bool empty, int begin, int end) override;
  bool CanDraw() override { return true; }
};

}  // namespace Curve
