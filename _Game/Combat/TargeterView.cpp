/*
 * Animates a line by moving a window along a polyline curve: DrawAmount grows to draw it in, then
 * StartDraw grows to erase it. Show, Hide and Play run the matching routine on this object and
 * replace the one in progress; the routines are also public, so another object can await them
 * directly. Place sets the ends and an empty window before Showing or Playing begins to draw.
 */
#include "_Game/Combat/TargeterView.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(TargeterView, "Gravelmarch.TargeterView") {
  t.Field("_polylineCurve", &TargeterView::_polylineCurve);
  t.Field("_startPoint", &TargeterView::_startPoint);
  t.Field("_endPoint", &TargeterView::_endPoint);
  t.Field("_duration", &TargeterView::_duration);
  t.Field("_offset", &TargeterView::_offset);
}

void TargeterView::Show(engine::Vector3 from, engine::Vector3 to) {
  StopRoutine(_player);
  _player = StartRoutine(Showing(from, to));
}

// The view may be inactive: its routine then runs on an active host, the combat manager's
// turn loop, or here once the object is switched on.
void TargeterView::Hide() {
  StopRoutine(_player);
  if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
  _player = StartRoutine(Hiding());
}

void TargeterView::Play(engine::Vector3 from, engine::Vector3 to) {
  gameObject()->SetActive(true);
  StopRoutine(_player);
  _player = StartRoutine(Playing(from, to));
}

void TargeterView::SetWindow(float startDraw, float drawAmount) {
  if (Curve::PolylineCurve* curve = _polylineCurve.get()) {
    curve->StartDraw = startDraw;
    curve->DrawAmount = drawAmount;
    curve->RefreshCurve(false);
  }
}

bool TargeterView::Place(engine::Vector3 from, engine::Vector3 to) {
  // With both points equal there is no direction to face and no line to draw; the calling routine
  // then ends at once and moves nothing.
  if (from == to) return false;
  transform()->SetPosition(from + _offset);
  transform()->SetRotation(engine::Quat::LookRotation(to - from));
  if (engine::Transform* start = _startPoint.get()) start->SetPosition(from + _offset);
  if (engine::Transform* end = _endPoint.get()) end->SetPosition(to + _offset);
  gameObject()->SetActive(true);
  SetWindow(0.f, 0.f);
  _isShowing = true;
  return true;
}

engine::Routine TargeterView::Showing(engine::Vector3 from, engine::Vector3 to) {
  if (!Place(from, to)) co_return;
  // Drawing takes a third of the duration: 0.5 seconds for a _duration of 1.5. A zero duration
  // skips the loop and shows the full line.
  const float third = _duration / 3.f;
  float elapsed = 0.f;
  while (elapsed < third) {
    SetWindow(0.f, elapsed / third);
    co_await engine::WaitForFixedUpdate{};
    elapsed += engine::Time::fixedDeltaTime();
  }
  SetWindow(0.f, 1.f);
  _player = {};
}

engine::Routine TargeterView::Hiding() {
  // A line stopped halfway keeps its drawn length, so erasing does not first jump to full.
  const float drawn = _polylineCurve ? _polylineCurve->DrawAmount : 1.f;
  gameObject()->SetActive(true);
  SetWindow(0.f, drawn);
  const float third = _duration / 3.f;
  float elapsed = 0.f;
  while (elapsed < third) {
    SetWindow(elapsed / third, drawn);
    co_await engine::WaitForFixedUpdate{};
    elapsed += engine::Time::fixedDeltaTime();
  }
  SetWindow(1.f, drawn);
  _player = {};
  _isShowing = false;
  gameObject()->SetActive(false);
}

engine::Routine TargeterView::Playing(engine::Vector3 from, engine::Vector3 to) {
  if (!Place(from, to)) co_return;
  float elapsed = 0.f;
  while (elapsed < _duration) {
    const float u = elapsed / _duration;
    // Draws during the first third, holds, then erases from 0.66 on: u of 0.2 gives a window of 0
    // and 0.6, u of 0.9 gives 0.72 and 1.
    SetWindow(3.f * engine::Mathf::Clamp01(u - 0.66f), engine::Mathf::Clamp01(std::min(1.f, 3.f * u)));
    co_await engine::WaitForFixedUpdate{};
    elapsed += engine::Time::fixedDeltaTime();
  }
  _player = {};
  _isShowing = false;
  gameObject()->SetActive(false);
}

}  // namespace Gravelmarch
