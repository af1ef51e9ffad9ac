#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "motion/QxTools/CurveTool.h"

namespace QxTools::Tests {

// Lets a developer dump a curve to the log, or replace it by a preset, while the game runs.
class CurveToolTest : public engine::Behaviour {
  GM_OBJECT(CurveToolTest, engine::Behaviour)
 public:
  engine::AnimationCurve _animationCurve;
  bool _getDescription = false;
  bool _setCurve = false;
  CurveTool::ECurve _curve = CurveTool::ECurve::None;

  void Update() override;
};

}  // namespace QxTools::Tests
