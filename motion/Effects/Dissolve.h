#pragma once
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

namespace QxTools {

// Fades its renderer's "_Alpha" from 0 to 1 (Show) or 1 to 0 (Hide) on game time.
class Dissolve : public engine::Behaviour {
  GM_OBJECT(Dissolve, engine::Behaviour)
 public:
  static constexpr const char* ALPHA = "_Alpha";
  static constexpr float ZERO = 0.f;
  static constexpr float ONE = 1.f;
  using Callback = std::function<void()>;

  float _duration = 1.f;

  engine::Renderer* Renderer();
  void Show(Callback onEnd = {});
  void Hide(Callback onEnd = {});

 private:
  engine::Routine Fading(float from, float to, Callback onEnd);
  engine::Ref<engine::Renderer> m_renderer;
  engine::RoutineHandle _shower;
};

}  // namespace QxTools
