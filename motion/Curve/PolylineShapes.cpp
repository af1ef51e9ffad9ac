/*
 * Keeps a pool of template copies, grown to one per curve sample, and at each draw places and
 * shows those whose index lies in the window from begin up to, but not including, end.
 */
#include "motion/Curve/PolylineShapes.h"

#include "engine/scene/Instantiate.h"

namespace Curve {

GM_REGISTER(PolylineShapes, "Curve.PolylineShapes") {
  t.Field("_shape", &PolylineShapes::_shape);
  t.Field("_shapes", &PolylineShapes::_shapes);
}

void PolylineShapes::Draw(bool empty, int begin, int end) {
  // Empty references go first, because the loops below use each entry without checking it.
  std::erase_if(_shapes, [](const engine::Ref<engine::GameObject>& s) { return !s; });
  if (empty) {
    for (auto& s : _shapes) s->SetActive(false);
    return;
  }
  const int n = static_cast<int>(samples_.positions.size());
  if (engine::GameObject* shape = _shape.get())
    while (static_cast<int>(_shapes.size()) < n) _shapes.emplace_back(engine::Instantiate(*shape, transform()));
  for (int k = 0; k < static_cast<int>(_shapes.size()); ++k) {
    engine::GameObject* s = _shapes[static_cast<std::size_t>(k)].get();
    // With 5 samples, begin 1 and end 4, copies 1 to 3 show; copies left from a longer curve are
    // hidden.
    const bool drawn = k < n && k >= begin && k < end;
    if (drawn) s->transform()->SetPosition(transform()->TransformPoint(samples_.positions[static_cast<std::size_t>(k)]));
    s->SetActive(drawn);
  }
}

}  // namespace Curve
