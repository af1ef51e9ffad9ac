/*
 * Works out where the start menu's button lies on the screen and queues a scripted touch there; a
 * missing menu, button or camera returns false with nothing queued.
 */
#include "app/autoplay/StartScreenTap.h"

#include "_Game/Menus/MenuStart.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Autoplay {

namespace {
constexpr int kTapFinger = 1;
}

bool TapStartScreen() {
  using Gravelmarch::Menus::MenuStart;
  MenuStart* start = MenuStart::m_instance.get();
  if (!start || start->State() != CorvalleTools::Menus::Menu::States::Shown) return false;
  engine::Button* button = start->_button.get();
  auto* rect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
  if (!rect || !button->isActiveAndEnabled()) return false;
  // The middle is taken from the rect and not from the transform's origin, so it holds when the
  // two differ: x of -50 with a width of 200 gives a local centre of 50.
  const engine::Rect r = rect->rect();
  engine::Vector3 centre = rect->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f});
  // An overlay canvas's world units are screen pixels; a camera canvas is seen through its camera.
  engine::Canvas* canvas = button->GetComponentInParent<engine::Canvas>();
  // Render mode and camera are read from the root canvas, not from a nested one the button may sit
  // in.
  if (canvas) canvas = canvas->rootCanvas();
  if (canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
    const engine::Camera* camera = canvas->worldCamera.get();
    if (!camera) return false;
    centre = camera->WorldToScreenPoint(centre);
  }
  engine::ScriptedInput::Get().Tap(kTapFinger, {centre.x, centre.y}, 2);
  return true;
}

}  // namespace Autoplay
