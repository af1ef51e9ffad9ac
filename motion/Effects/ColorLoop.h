#pragma once
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

namespace QxTools {

// Colours a UI graphic along a gradient, once or looped, after a start delay; gives the
// graphic its colour from creation back when it stops.
class ColorLoop : public engine::Behaviour {
  GM_OBJECT(ColorLoop, engine::Behaviour)
 public:
  engine::Ref<engine::Graphic> _graphic;
  float _duration = 1.f;
  float _shift = 0.f;
  engine::Gradient _gradient;
  bool _playOnEnable = false;
  bool _interrupt = false;

  bool IsPlaying() const { return isPlaying_; }
  engine::Color originalColor() const { return _originalColor; }
  void PlayLoop();
  void PlayOnce();
  void Stop();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Looping();
  engine::Routine PlayingOnce();
  void SetColor(engine::Color c);

  bool isPlaying_ = false;
  engine::Color _originalColor = engine::Color::clear();
  engine::RoutineHandle _player;
};

}  // namespace QxTools
