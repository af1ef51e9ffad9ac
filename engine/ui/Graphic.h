#pragma once
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Base of the drawn UI elements: a colour and whether the pointer can hit it.
class Graphic : public Behaviour {
  GM_OBJECT(Graphic, Behaviour)
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget = true;

 private:
  Color color_ = Color::white();
};

}  // namespace engine
