#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Gravelmarch {

// World-space health bar of one unit: floats above it, faces along the camera, glides its
// fill to each new value and fades in and out. Every change of the shown fill is reported.
class HealthBar : public engine::Behaviour {
  GM_OBJECT(HealthBar, engine::Behaviour)
 public:
  static constexpr float FADE_DURATION = 0.15f;

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Image> _fillImage;
  float _refreshTime = 0.1f;
  engine::Ref<engine::Image> _decrementImage;
  engine::Ref<engine::Image> _incrementImage;
  bool _hideIfZero = true;

  engine::Event<float> Refreshed;

  void Setup(engine::Transform* follow = nullptr, float heightOffset = 2.f, float current = 1.f, int level = 1);
  void Refresh(float value);
  void Show();
  void Hide();
  void HideWhenRefreshed();
  // Hidden at once with no fade or glide left running, ready for the unit's next life.
  void ResetState();

  bool IsShowing() const { return _isShowing; }
  bool IsRefreshing() const { return _isRefreshing; }
  float CurrentValue() const { return _currentValue; }
  float TargetValue() const { return _targetValue; }
  // The level as the bar's level label shows it (the text widget itself is the UI layer's).
  const std::string& LevelText() const { return _levelText; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine Refreshing();
  engine::Routine WaitingRefreshToHide();
  void StartFadeOut();
  void EndHiding();
  void SetFills(float value, bool decrement, bool increment);

  bool _isShowing = false;
  bool _isRefreshing = false;
  float _currentValue = 0.f;
  float _targetValue = 0.f;
  engine::Ref<engine::Transform> _follow;
  float _heightOffset = 2.f;
  std::string _levelText;
  engine::Ref<engine::Camera> _camera;
  engine::RoutineHandle _refresher;
  engine::RoutineHandle _fader;
};

}  // namespace Gravelmarch
