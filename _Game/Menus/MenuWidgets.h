/*
 * Declares two menus that are each reached through a static instance. Both keep a handle to the
 * work they have under way, a counter subscription or a glide, so that it can be ended before new
 * work starts.
 */
#pragma once
#include "CorvalleTools/MenuManager/Menu.h"
#include "engine/math/Gradient.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Gravelmarch::Menus {

// The frame counter's frames per second, coloured over 0 to 60.
class MenuFps : public CorvalleTools::Menus::Menu {
  GM_OBJECT(MenuFps, CorvalleTools::Menus::Menu)
 public:
  engine::Ref<engine::Text> _fpsText;
  float _period = 1.f;
  engine::Gradient _textGradient;

  static inline engine::Ref<MenuFps> m_instance;
  static MenuFps* Instance();
  void Refresh(int fps);

  void Awake() override;

 protected:
  void OnShowStart() override;
  void OnHideStart() override;

 private:
  // Subscription to the frame counter, renewed on show and ended on hide.
  engine::EventToken token_ = 0;
};

// A level number and a progress fill gliding to each new value.
class MenuLevelProgress : public CorvalleTools::Menus::Menu {
  GM_OBJECT(MenuLevelProgress, CorvalleTools::Menus::Menu)
 public:
  static constexpr float REFRESH_TIME = 0.15f;
  engine::Ref<engine::Text> _levelInfoText;
  engine::Ref<engine::Image> _fillMask;

  static inline engine::Ref<MenuLevelProgress> m_instance;
  static MenuLevelProgress* Instance();
  void Setup(int level);
  void Refresh(float value);
  float CurrentValue() const { return currentValue_; }

  void Awake() override;

 private:
  engine::Routine Gliding(float target);
  void Fill(float value);
  // Last value given to Fill, kept even without an image, and the starting point of the next
  // glide.
  float currentValue_ = 0.f;
  // The latest glide, stopped by Setup and by each accepted Refresh.
  engine::RoutineHandle refresher_;
};

}  // namespace Gravelmarch::Menus
