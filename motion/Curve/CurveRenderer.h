#pragma once
#include <map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "motion/Curve/Curves.h"
#include "motion/Curve/SimpleCurve.h"

namespace Curve {

// A chain of simple curves joined end to start; repairs the chain when a part is destroyed.
class CurveRenderer : public engine::Behaviour {
  GM_OBJECT(CurveRenderer, engine::Behaviour)
 public:
  static constexpr const char* NEW_CURVE_NAME = "Curve Part ({0})";
  static constexpr const char* NEW_POINT_NAME = "Point ({0})";
  static constexpr const char* NEW_HANDLEA_NAME = "HandleA ({0})";
  static constexpr const char* END_NAME = "End";

  engine::Ref<SimpleCurve> _rootCurve;
  engine::Ref<engine::GameObject> _simpleCurveTemplate;
  engine::Ref<engine::GameObject> _handleTemplate;
  CurvePointType _defaultPointType = CurvePointType::Auto;

  // Editor tool: appends a part at the end of the chain.
  void AddCurve();
  void Refresh();
  const std::vector<engine::Ref<SimpleCurve>>& parts() const { return _simpleCurves; }

  void Awake() override;
  void Update() override { Refresh(); }

 private:
  bool CheckForDestroyedParts();
  void Reconnect(int k);

  std::vector<engine::Ref<SimpleCurve>> _simpleCurves;
  std::map<int, engine::Ref<engine::GameObject>> _movedHandles;
};

}  // namespace Curve
