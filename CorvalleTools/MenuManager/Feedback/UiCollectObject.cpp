/*
 * Flies one icon from its current position to a target transform and reports its arrival. MoveTo
 * replaces any flight in progress with a new Moving routine, which writes the position once a
 * frame and ends by calling MoveEnd and then onEnd. The image is looked up lazily, when a sprite
 * override first needs it.
 */
#include "CorvalleTools/MenuManager/Feedback/UiCollectObject.h"

#include <algorithm>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

GM_REGISTER(UiCollectObject, "CorvalleTools.Menus.UiCollectObject") {}

engine::Image* UiCollectObject::Picture() {
  // The flag is set before the search, so a failed lookup is remembered too and not repeated on
  // later calls.
  if (!looked_) {
    looked_ = true;
    image_ = GetComponent<engine::Image>();
    if (!image_) image_ = GetComponentInChildren<engine::Image>(true);
  }
  return image_.get();
}

void UiCollectObject::SetOverrideSprite(engine::Sprite* sprite) {
  if (engine::Image* image = Picture()) image->sprite = sprite;
  else engine::Debug::LogError("Unable to find an Image component on UiCollectObject named " + gameObject()->name() + "!");
}

void UiCollectObject::MoveTo(engine::Transform& to, const UiCollectData& uiCollectData,
                             std::function<void(UiCollectObject&)> onEnd, engine::Vector2 sizeDelta) {
  // The earlier routine is stopped first; otherwise two routines would write this icon's position
  // in the same frame.
  AnimationService::Stop(routine_);
  routine_ = AnimationService::Play(
      Moving(&to, engine::Ref<UiCollectData>(const_cast<UiCollectData*>(&uiCollectData)), std::move(onEnd), sizeDelta));
}

engine::Routine UiCollectObject::Moving(engine::Ref<engine::Transform> to, engine::Ref<UiCollectData> data,
                                        std::function<void(UiCollectObject&)> onEnd, engine::Vector2 sizeDelta) {
  engine::Ref<UiCollectObject> self(this);
  engine::Transform* own = transform();
  const engine::Vector3 start = own->position();
  // Shifts scale with the shorter side: on a 1920 x 1080 size, a roll of 0.5 swings the icon by up
  // to 540 local units when the curve peaks at 1.
  const float side = std::min(sizeDelta.x, sizeDelta.y);
  const float shiftX = side * data->RollHorizontalShift();
  const float shiftY = side * data->RollVerticalShift();
  const float duration = data->Duration();
  const float startTime = engine::Time::unscaledTime();
  engine::Vector3 destination = to ? to->position() : start;
  // A duration of zero skips the loop, so the division below never sees it and the icon lands at
  // once.
  while (engine::Time::unscaledTime() < startTime + duration) {
    if (!self || !data) co_return;
    // The last known destination is kept, so the icon still finishes its flight if the target goes
    // away.
    if (to) destination = to->position();
    const float t = (engine::Time::unscaledTime() - startTime) / duration;
    // This overwrites the whole position before the swing is added, so the swing of one frame does
    // not pile up on that of the frame before.
    own->SetPosition(start + (destination - start) * data->MoveCurve().Evaluate(t));
    own->SetLocalPosition(own->localPosition() + engine::Vector3(shiftX * data->HorizontalShiftCurve().Evaluate(t),
                                                                  shiftY * data->VerticalShiftCurve().Evaluate(t), 0.f));
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  if (to) destination = to->position();
  own->SetPosition(destination);
  // Called through a copy, because the callback may lead to RemoveCollectObject, which clears
  // MoveEnd while it would still be running. It may also destroy the icon, hence the second look
  // at self.
  if (auto arrived = MoveEnd) arrived();
  if (self && onEnd) onEnd(*this);
}

}  // namespace CorvalleTools::Menus
