/*
 * Gives the concrete transitions their shared helpers: curve sampling, rect-relative offsets,
 * access to the menu's body parts, and starting or stopping the routine. A menu without a body
 * yields null from the group and area lookups, which callers must check.
 */
#include "CorvalleTools/MenuManager/Transition.h"

#include "CorvalleTools/MenuManager/Body.h"
#include "CorvalleTools/MenuManager/Menu.h"
#include "CorvalleTools/MenuManager/MenuManager.h"

namespace CorvalleTools::Menus {

GM_REGISTER(Transition, "CorvalleTools.Menus.Transitions.Transition") {}

float Transition::Through(const engine::AnimationCurve* curve, float t) {
  // A null curve also returns t unchanged.
  return curve && !curve->keys.empty() ? curve->Evaluate(t) : t;
}

engine::Vector2 Transition::OfRect(const engine::RectTransform* area, engine::Vector2 fraction) {
  if (!area) return {0.f, 0.f};
  const engine::Rect r = area->rect();
  // On a 400 by 800 rect, the fraction (1, 0.5) gives (400, 400).
  return {fraction.x * r.width, fraction.y * r.height};
}

Body* Transition::BodyOf(Menu& menu) { return menu.basics.Body.get(); }

engine::CanvasGroup* Transition::GroupOf(Menu& menu) {
  Body* body = BodyOf(menu);
  return body ? body->Group() : nullptr;
}

engine::RectTransform* Transition::AreaOf(Menu& menu) {
  Body* body = BodyOf(menu);
  return body ? body->Area() : nullptr;
}

void Transition::Run(Menu& menu, engine::Routine routine) {
  // Without a registry the menu runs the routine itself, and no per-menu record is kept for Stop.
  if (MenuManager* manager = MenuManager::RegisteredInstance()) manager->PlayTransition(menu, std::move(routine));
  else menu.StartRoutine(std::move(routine));
}

void Transition::Stop(Menu& menu) {
  if (MenuManager* manager = MenuManager::RegisteredInstance()) manager->StopTransition(menu);
}

}  // namespace CorvalleTools::Menus
