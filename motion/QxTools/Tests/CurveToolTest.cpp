/*
 * On each Update, polls two flags as one-shot requests and clears the one it serves, so a tick
 * acts once.
 */
#include "motion/QxTools/Tests/CurveToolTest.h"

#include "engine/core/Debug.h"

namespace QxTools::Tests {

GM_REGISTER(CurveToolTest, "QxTools.Tests.CurveToolTest") {
  t.Field("_animationCurve", &CurveToolTest::_animationCurve);
  t.Field("_getDescription", &CurveToolTest::_getDescription);
  t.Field("_setCurve", &CurveToolTest::_setCurve);
  t.Field("_curve", &CurveToolTest::_curve);
}

void CurveToolTest::Update() {
  // With both flags set, the log comes first and the preset waits for the next Update.
  if (_getDescription) {
    _getDescription = false;
    engine::Debug::Log(CurveTool::CurveToString(_animationCurve));
    return;
  }
  if (_setCurve) {
    _setCurve = false;
    _animationCurve = CurveTool::GetAnimationCurve(_curve);
  }
}

}  // namespace QxTools::Tests
