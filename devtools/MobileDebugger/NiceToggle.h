/*
 * Declares the switch component with its two looks, its scene references and its animation state.
 * The chosen look is copied into target colours, and the knob's target is kept apart from its
 * eased place so that Update can close the gap.
 */
#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::MobileDebugger {

// An animated on/off switch: a knob sliding along a track whose colours follow the state.
class NiceToggle : public engine::Behaviour {
  GM_OBJECT(NiceToggle, engine::Behaviour)
 public:
  struct StateSettings {
    GM_RECORD(StateSettings, engine::NoBase)
   public:
    std::string text;
    engine::Color textColor = engine::Color::white();
    engine::Color backColor = engine::Color::white();
  };

  engine::Ref<engine::RectTransform> centerRT, backRT;
  engine::Ref<engine::Image> backImage, centerImage;
  engine::Ref<engine::Text> text;
  StateSettings trueSet, falseSet;
  // When true, Press snaps to the new state and Update does nothing.
  bool instant = false;
  // Added to the knob's distance from the centre, in both states alike; a negative value pulls it
  // inwards.
  float offset = 20.f;
  bool value = false;
  engine::Color backColor = engine::Color::white();
  engine::Color textColor = engine::Color::white();
  // Where the knob is heading, as a local x.
  float position = 0.f;
  // Where the knob is drawn now; it trails position until they meet.
  float p = 0.f;
  // Raised by Press with the new value, not by Initialize.
  engine::Event<bool> pressed;

  void Initialize(bool b);
  void Press();
  void Refresh();
  void Teleport();
  void Update() override;

 private:
  float Position() const;
};

}  // namespace CorvalleTools::MobileDebugger
