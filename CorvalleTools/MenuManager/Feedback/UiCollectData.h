#pragma once
#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::Menus {

// One kind of collect flight: how many icons a gain of currency makes, how they spawn and
// the curved path each flies.
class UiCollectData : public engine::Asset {
  GM_OBJECT(UiCollectData, engine::Asset)
 public:
  float _initialDelay = 0.f;
  engine::Ref<engine::GameObject> _template;  // carries a UiCollectObject
  int _prewarmObjectsCount = 0;
  float _spawnDuration = 0.5f;
  engine::Vector2 _currencyAmount{10.f, 1000.f};
  engine::Vector2Int _collectObjectsAmount{10, 100};
  float _duration = 0.5f;
  engine::AnimationCurve _moveCurve{{engine::Keyframe(0.f, 0.f), engine::Keyframe(1.f, 1.f)}};
  engine::Vector2 _horizontalShiftBounds{-1.f, 1.f};
  engine::AnimationCurve _horizontalShiftCurve{
      {engine::Keyframe(0.f, 0.f), engine::Keyframe(0.5f, 1.f), engine::Keyframe(1.f, 0.f)}};
  engine::Vector2 _verticalShiftBounds{-1.f, 1.f};
  engine::AnimationCurve _verticalShiftCurve{
      {engine::Keyframe(0.f, 0.f), engine::Keyframe(0.5f, 1.f), engine::Keyframe(1.f, 0.f)}};

  float InitialDelay() const { return _initialDelay; }
  engine::GameObject* Template() const { return _template.get(); }
  int PrewarmObjectsCount() const { return _prewarmObjectsCount; }
  float SpawnDuration() const { return _spawnDuration; }
  float Duration() const { return _duration; }
  const engine::AnimationCurve& MoveCurve() const { return _moveCurve; }
  const engine::AnimationCurve& HorizontalShiftCurve() const { return _horizontalShiftCurve; }
  const engine::AnimationCurve& VerticalShiftCurve() const { return _verticalShiftCurve; }
  float TotalDuration() const { return _initialDelay + _spawnDuration + _duration; }
  // Drawn anew at every read, between the bounds (both included).
  float RollHorizontalShift() const;
  float RollVerticalShift() const;

  // Icons for a gain: the count range followed linearly over the currency range, rounded
  // half to even. Equal currency bounds split at the bound: the minimum count below it,
  // the maximum at or above it.
  int GetObjectsCount(float currency) const;
};

}  // namespace CorvalleTools::Menus
