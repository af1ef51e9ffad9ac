/*
 * Draws a line from just ahead of the player to the current quest's destination. The quest log's
 * location events switch it on and off; between them FixedUpdate picks the destination, moves the
 * end points and decides whether the line is drawn in or pulled back. Showing and Hiding animate
 * the same two values, DrawAmount and StartDraw, so they share the handle _shower and are started
 * through Restart.
 */
#include "_Game/Quests/QuestPathView.h"

#include <algorithm>

#include "_Game/Level/LevelController.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Quests/QuestLocation.h"
#include "_Game/Quests/QuestLog.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(QuestPathView, "Gravelmarch.QuestPathView") {
  t.Field("_polyline", &QuestPathView::_polyline);
  t.Field("_startPoint", &QuestPathView::_startPoint);
  t.Field("_endPoint", &QuestPathView::_endPoint);
  t.Field("_startObject", &QuestPathView::_startObject);
}

engine::Transform* QuestPathView::player() {
  if (!m_player)
    if (LevelController* level = LevelController::Instance())
      if (PlayerCharacter* character = level->PlayerCharacter.get()) m_player = character->transform();
  return m_player.get();
}

void QuestPathView::Start() {
  _questLog = QuestLog::OfLevel();
  if (QuestLog* log = _questLog.get()) {
    _enabledToken = log->QuestLocationEnabled.Subscribe([this](QuestLocation* l) { OnLocationEnabled(l); });
    _disabledToken = log->QuestLocationDisabled.Subscribe([this](QuestLocation* l) { OnLocationDisabled(l); });
  }
  if (Curve::PolylineCurve* line = _polyline.get()) line->gameObject()->SetActive(false);
}

void QuestPathView::OnDestroy() {
  if (QuestLog* log = _questLog.get()) {
    log->QuestLocationEnabled.Unsubscribe(_enabledToken);
    log->QuestLocationDisabled.Unsubscribe(_disabledToken);
  }
}

void QuestPathView::SetStartObjectActive(bool active) {
  if (engine::Transform* start = _startObject.get()) start->gameObject()->SetActive(active);
}

void QuestPathView::Restart(bool show) {
  // The running animation has to stop first, or two routines would write the same line values in
  // one frame.
  StopRoutine(_shower);
  _shower = StartRoutine(show ? Showing() : Hiding());
}

void QuestPathView::OnLocationEnabled(QuestLocation* location) {
  _location = location;
  _target = nullptr;
  Curve::PolylineCurve* line = _polyline.get();
  if (!line) return;
  line->DrawAmount = 0.f;
  line->StartDraw = 0.f;
  SetStartObjectActive(false);
  line->gameObject()->SetActive(true);
  _isShowing = true;
  _isHiding = false;
  Restart(true);
}

void QuestPathView::OnLocationDisabled(QuestLocation*) {
  if (Curve::PolylineCurve* line = _polyline.get()) line->gameObject()->SetActive(false);
  StopRoutine(_shower);
  _location = nullptr;
  _target = nullptr;
  _isShowing = false;
  _isHiding = false;
}

void QuestPathView::FixedUpdate() {
  QuestLocation* location = _location.get();
  Curve::PolylineCurve* line = _polyline.get();
  engine::Transform* from = player();
  if (!location || !line || !from) return;
  engine::Transform* point = location->NearestPoint(from->position());
  if (!point) return;
  if (point != _target.get()) {
    // A new destination draws the line again from nothing.
    line->DrawAmount = 0.f;
    line->StartDraw = 0.f;
    SetStartObjectActive(false);
    _isShowing = true;
    _isHiding = false;
    Restart(true);
    _target = point;
  }
  const engine::Vector3 destination = point->position();
  const engine::Vector3 direction = engine::Vec::SafeNormalize(destination - from->position());
  // With the player at the origin and the destination at (10, 0, 0), the line starts at (2.5,
  // 0.05, 0).
  const engine::Vector3 start =
      from->position() + engine::Vector3(0.f, VERTICAL_OFFSET, 0.f) + HORIZONTAL_OFFSET * direction;
  if (engine::Transform* s = _startPoint.get()) s->SetPosition(start);
  if (engine::Transform* e = _endPoint.get()) e->SetPosition(destination);
  // A player standing on the point gives no direction, so the object keeps its last one.
  if (engine::Transform* o = _startObject.get(); o && engine::Vec::SqrMagnitude(direction) > 0.f) o->SetRight(direction);
  line->RefreshCurve();
  // HIDING_RANGE is the minimum: a location range of 2 still hides at 4. The gap runs from the
  // line's start, not from the player, so on level ground that is about 6.5 from the player.
  const float range = std::max(location->HidingRange, HIDING_RANGE);
  const engine::Vector3 gap = destination - start;
  if (engine::Vec::SqrMagnitude(gap) < range * range) {
    if (!_isHiding) {
      _isShowing = false;
      _isHiding = true;
      Restart(false);
    }
  } else if (!_isShowing) {
    _isShowing = true;
    _isHiding = false;
    Restart(true);
  }
}

engine::Routine QuestPathView::Showing() {
  Curve::PolylineCurve* line = _polyline.get();
  if (!line) co_return;
  // Beginning from the present values lets a reversal go on smoothly: a line pulled back to 0.4
  // brings StartDraw from 0.4 to 0 without a jump.
  const float fromAmount = line->DrawAmount, fromStart = line->StartDraw;
  // A line drawn from its start shows the start object at once; one coming back from a retraction
  // shows it only after the loop, when its start has returned.
  if (_startObject && !_startObject->gameObject()->activeSelf() && line->StartDraw == 0.f) SetStartObjectActive(true);
  for (float elapsed = 0.f; elapsed < SHOW_DURATION; elapsed += engine::Time::deltaTime()) {
    const float t = engine::Mathf::Clamp01(elapsed / SHOW_DURATION);
    line->DrawAmount = engine::Mathf::Lerp(fromAmount, 1.f, t);
    line->StartDraw = engine::Mathf::Lerp(fromStart, 0.f, t);
    co_await engine::NextFrame{};
  }
  SetStartObjectActive(true);
  // Inside the loop t stays below 1, so the exact end values are written here.
  line->DrawAmount = 1.f;
  line->StartDraw = 0.f;
  // The flag marks a running animation, not a visible line.
  _isShowing = false;
}

engine::Routine QuestPathView::Hiding() {
  Curve::PolylineCurve* line = _polyline.get();
  if (!line) co_return;
  const float fromAmount = line->DrawAmount, fromStart = line->StartDraw;
  SetStartObjectActive(false);
  for (float elapsed = 0.f; elapsed < SHOW_DURATION; elapsed += engine::Time::deltaTime()) {
    const float t = engine::Mathf::Clamp01(elapsed / SHOW_DURATION);
    // When a new destination is already in range, both values rise from 0 to 1 together, so the
    // line stays empty instead of flashing up.
    line->DrawAmount = engine::Mathf::Lerp(fromAmount, 1.f, t);
    line->StartDraw = engine::Mathf::Lerp(fromStart, 1.f, t);
    co_await engine::NextFrame{};
  }
  line->DrawAmount = 1.f;
  line->StartDraw = 1.f;
  _isHiding = false;
}

}  // namespace Gravelmarch
