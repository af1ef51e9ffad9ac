#pragma once
#include <functional>

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace CorvalleTools::Menus {

class Body;
class Menu;

// How a menu shows or hides: an animation of its Body run by the registry (one per menu;
// starting another, or setting start or end values, stops it without its end).
class Transition : public engine::Asset {
  GM_OBJECT(Transition, engine::Asset)
 public:
  virtual void Play(Menu& menu, std::function<void()> onEnd) = 0;
  virtual void SetToFrom(Menu& menu) = 0;
  virtual void SetToTo(Menu& menu) = 0;
  // Animated kinds need the menu's Body.
  virtual bool NeedsBody() const { return true; }

  // Time through a curve; a curve without keys reads as linear.
  static float Through(const engine::AnimationCurve* curve, float t);
  // A fraction of the body's rect size.
  static engine::Vector2 OfRect(const engine::RectTransform* area, engine::Vector2 fraction);

 protected:
  static Body* BodyOf(Menu& menu);
  static engine::CanvasGroup* GroupOf(Menu& menu);
  static engine::RectTransform* AreaOf(Menu& menu);
  // Hands the routine to the registry under this menu (at once when there is none).
  static void Run(Menu& menu, engine::Routine routine);
  static void Stop(Menu& menu);
};

}  // namespace CorvalleTools::Menus
