/*
 * Declares a touch widget that reports where the finger is on the screen, not how far it has
 * dragged.
 */
#pragma once
#include "_Game/InputUtils/ScreenWidget.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace InputUtils {

// The absolute touch position mapped to -1..1 on both axes.
class ScreenControl : public ScreenWidget<ScreenControl> {
  GM_OBJECT(ScreenControl, ScreenWidget<ScreenControl>)
 public:
  engine::Event<> OnTapDown, OnTapUp, SingleActionOnDown, SingleActionOnUp;
  engine::Event<engine::Vector2> OnInputChanged;

  engine::Vector2 Input() const { return Input_; }
  static float ScreenWidth();
  static float ScreenHeight();

  void OnEnable() override;
  void OnDown(const FingerTouch& finger) override;
  void OnHeld(const FingerTouch& finger) override;
  void OnUp(const FingerTouch& finger) override;

 private:
  // Stores the mapped position in Input_ without raising anything; the callers raise
  // OnInputChanged afterwards.
  void Read(engine::Vector2 position);
  // Keeps its last value after the finger lifts, so check IsOn() too.
  engine::Vector2 Input_{0.f};
};

}  // namespace InputUtils
