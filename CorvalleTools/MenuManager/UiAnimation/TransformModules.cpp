/*
 * Sets a rect's scale, rotation or position from the ratio and the snapshot of the element kept in
 * the instance. Each update starts from that snapshot, not from the previous frame's pose, so
 * nothing accumulates and a ratio can be repeated or run backwards. Modules that write the same
 * property of one element therefore replace each other's result, and the last to run wins.
 */
#include "CorvalleTools/MenuManager/UiAnimation/TransformModules.h"

#include <cmath>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationInstance.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace CorvalleTools::Menus {

GM_REGISTER(AnimationBounceModule, "CorvalleTools.Menus.UiAnimation.AnimationBounceModule") {
  t.Field("amount", &AnimationBounceModule::amount);
  t.Field("direction", &AnimationBounceModule::direction);
}
GM_REGISTER(AnimationScaleModule, "CorvalleTools.Menus.UiAnimation.AnimationScaleModule") {
  t.Field("_useInitialScaleAsFrom", &AnimationScaleModule::_useInitialScaleAsFrom);
  t.Field("_fromScale", &AnimationScaleModule::_fromScale);
  t.Field("_useInitialScaleAsTo", &AnimationScaleModule::_useInitialScaleAsTo);
  t.Field("_toScale", &AnimationScaleModule::_toScale);
}
GM_REGISTER(AnimationSpinModule, "CorvalleTools.Menus.UiAnimation.AnimationSpinModule") {
  t.Field("_useInitialSpinAsFrom", &AnimationSpinModule::_useInitialSpinAsFrom);
  t.Field("_from", &AnimationSpinModule::_from);
  t.Field("_useInitialSpinAsTo", &AnimationSpinModule::_useInitialSpinAsTo);
  t.Field("_to", &AnimationSpinModule::_to);
  t.Field("_axis", &AnimationSpinModule::_axis);
  t.Field("_customAxis", &AnimationSpinModule::_customAxis);
}
GM_REGISTER(AnimationSwerveModule, "CorvalleTools.Menus.UiAnimation.AnimationSwerveModule") {
  t.Field("_horizontalAmplitude", &AnimationSwerveModule::_horizontalAmplitude);
  t.Field("_verticalAmplitude", &AnimationSwerveModule::_verticalAmplitude);
  t.Field("_initialPhase", &AnimationSwerveModule::_initialPhase);
  t.Field("_fromInitialPosition", &AnimationSwerveModule::_fromInitialPosition);
}
GM_REGISTER(AnimationTranslateModule, "CorvalleTools.Menus.UiAnimation.AnimationTranslateModule") {
  t.Field("_direction", &AnimationTranslateModule::_direction);
  t.Field("_type", &AnimationTranslateModule::_type);
  t.Field("_absolute", &AnimationTranslateModule::_absolute);
  t.Field("_offset", &AnimationTranslateModule::_offset);
}

namespace {

// Position modules put both the 3D and the anchored position back.
void RestorePosition(AnimationInstance& instance) {
  engine::RectTransform* rt = instance.Rt();
  if (!rt) return;
  // Both setters move the same rect, so the order counts: the anchored position is written last
  // and has the final say.
  rt->SetLocalPosition(instance.InitialState().LocalPosition());
  rt->SetAnchoredPosition(instance.InitialState().AnchoredPosition());
}

// Signs per axis for the scale offset. The squash directions grow one axis while the other
// shrinks: SquashHorizontal with amount 0.1 at ratio 1 takes a scale of (1, 1, 1) to (1.1, 0.9,
// 1).
engine::Vector3 BounceAxes(AnimationBounceModule::Direction d) {
  using D = AnimationBounceModule::Direction;
  switch (d) {
    case D::Horizontal: return {1.f, 0.f, 0.f};
    case D::Vertical: return {0.f, 1.f, 0.f};
    case D::SquashHorizontal: return {1.f, -1.f, 0.f};
    case D::SquashVertical: return {-1.f, 1.f, 0.f};
    case D::Uniform:
    default: return {1.f, 1.f, 1.f};
  }
}

}  // namespace

// The offset is added, not multiplied: an element scaled 2 grows by the same 0.1 as one scaled 1.
// At ratio 0 the result is the initial scale.
void AnimationBounceModule::UpdateCallback(AnimationInstance& instance, float ratio) {
  if (engine::RectTransform* rt = instance.Rt())
    rt->SetLocalScale(instance.InitialState().LocalScale() + BounceAxes(direction) * (amount * ratio));
}

void AnimationScaleModule::RestoreToInitialState(AnimationInstance& instance) {
  if (engine::RectTransform* rt = instance.Rt()) rt->SetLocalScale(instance.InitialState().LocalScale());
}

void AnimationScaleModule::UpdateCallback(AnimationInstance& instance, float ratio) {
  engine::RectTransform* rt = instance.Rt();
  if (!rt) return;
  const engine::Vector3 initial = instance.InitialState().LocalScale();
  const engine::Vector3 from = _useInitialScaleAsFrom ? initial : _fromScale;
  const engine::Vector3 to = _useInitialScaleAsTo ? initial : _toScale;
  // Written out so that a curve's overshoot comes through: from 0.5 to 1, ratio 1.2 gives 1.1.
  rt->SetLocalScale(from + (to - from) * ratio);
}

void AnimationSpinModule::RestoreToInitialState(AnimationInstance& instance) {
  if (engine::RectTransform* rt = instance.Rt()) rt->SetLocalRotation(instance.InitialState().LocalRotation());
}

void AnimationSpinModule::UpdateCallback(AnimationInstance& instance, float ratio) {
  engine::RectTransform* rt = instance.Rt();
  if (!rt) return;
  const float initial = engine::Quat::ToEuler(instance.InitialState().LocalRotation()).z;
  const float from = _useInitialSpinAsFrom ? initial : _from;
  const float to = _useInitialSpinAsTo ? initial : _to;
  // Custom is handled by the default branch, which leaves this axis in place.
  engine::Vector3 axis = _customAxis;
  switch (_axis) {
    case RotationAxis::X: axis = {1.f, 0.f, 0.f}; break;
    case RotationAxis::Y: axis = {0.f, 1.f, 0.f}; break;
    case RotationAxis::Z: axis = {0.f, 0.f, 1.f}; break;
    default: break;
  }
  // The rotation is replaced outright, not added to the element's own. With the default settings
  // it runs from 0 to 5 degrees about z, so ratio 0.5 gives 2.5.
  rt->SetLocalRotation(engine::Quat::AngleAxis(from + (to - from) * ratio, axis));
}

void AnimationSwerveModule::RestoreToInitialState(AnimationInstance& instance) { RestorePosition(instance); }

void AnimationSwerveModule::UpdateCallback(AnimationInstance& instance, float ratio) {
  engine::RectTransform* rt = instance.Rt();
  if (!rt) return;
  const float p = _initialPhase + ratio;
  // One unit of ratio is a full loop, and the phase is counted in loops too. With the default
  // amplitudes and phase 0, ratio 0 gives (100, 0), 0.125 about (70.7, 50) and 0.25 the centre.
  // The path thus starts at its right end; a phase of 0.25 starts it at the centre.
  engine::Vector2 pos{_horizontalAmplitude * std::cos(2.f * engine::Mathf::PI * p),
                      _verticalAmplitude * std::sin(4.f * engine::Mathf::PI * p)};
  // Without the flag the figure is centred on anchored position zero, wherever the element stood
  // before.
  if (_fromInitialPosition) pos += instance.InitialState().AnchoredPosition();
  rt->SetAnchoredPosition(pos);
}

void AnimationTranslateModule::RestoreToInitialState(AnimationInstance& instance) { RestorePosition(instance); }

void AnimationTranslateModule::UpdateCallback(AnimationInstance& instance, float ratio) {
  engine::RectTransform* rt = instance.Rt();
  if (!rt) return;
  // These starting values are the Top case, which is why its branch only breaks.
  engine::Vector2 side{0.f, 1.f};
  bool vertical = true;
  switch (_direction) {
    case Direction::Top: break;
    case Direction::Bottom: side = {0.f, -1.f}; break;
    case Direction::Right:
      side = {1.f, 0.f};
      vertical = false;
      break;
    case Direction::Left:
      side = {-1.f, 0.f};
      vertical = false;
      break;
  }
  // The size is read every frame: a rect that resizes while it slides keeps its distance.
  const float k = _absolute ? _offset : 2.f * (vertical ? rt->sizeDelta().y : rt->sizeDelta().x);
  const engine::Vector2 initial = instance.InitialState().AnchoredPosition();
  engine::Vector2 from{0.f, 0.f}, to{0.f, 0.f};
  // Both types place the far end on the same side, so In and Out with equal settings retrace one
  // path. For Top with a height of 80 and no fixed offset, the distance is 160: In starts 160
  // above the initial position and is 80 above it at ratio 0.5.
  if (_type == AnimationSettings::AnimationDirection::In) {
    from = initial + side * k;
    to = initial;
  } else if (_type == AnimationSettings::AnimationDirection::Out) {
    from = initial;
    to = initial + side * k;
  }
  rt->SetAnchoredPosition(from + (to - from) * ratio);
}

}  // namespace CorvalleTools::Menus
