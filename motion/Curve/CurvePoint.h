#pragma once
#include <vector>

#include "motion/Curve/CurveHandle.h"

namespace Curve {

// A control point of a path: itself a handle, owning up to two handles below it.
// HandleA leaves toward the next point, HandleB arrives from the previous one.
class CurvePoint : public CurveHandle {
  GM_OBJECT(CurvePoint, CurveHandle)
 public:
  CurvePointType Point = CurvePointType::Auto;
  bool IsEdge = true;
  bool AutoInit = true;
  engine::Ref<CurveHandle> HandleA;
  engine::Ref<CurveHandle> HandleB;
  std::vector<engine::Ref<CurveHandle>> _curveHandles;  // in discovery order, each once

  // The first other handle of this point, or none.
  CurveHandle* GetLink(const CurveHandle* handle) const;
  bool HasSingleHandle() const { return !HandleB && HandleA; }
  // Gives a point with one handle a mirrored second one, named "HandleB".
  void DuplicateHandle();
  void SetEdge();
  void SetNotEdge();

  // Collects (or relinks) the handles. Runs at creation; a curve that needs its points
  // before their own creation step runs it early, and then creation does not repeat it.
  void Init() override;
  void EnsureInitialized() {
    if (!initialized_) Init();
  }
  void Awake() override { EnsureInitialized(); }

 private:
  void CollectHandles(bool link);
  bool initialized_ = false;
};

}  // namespace Curve
