/*
 * Plays one pop-up: sets its picture or text, then runs a routine that moves it, fades it and
 * calls back at the end. The public play methods all end in Launch, which stops the previous
 * routine before starting Drifting, so one routine at a time owns the position and alpha. A
 * following pop-up differs only in its base point, which is projected anew each frame with the
 * drift added on top. Component lookups are cached on first use.
 */
#include "CorvalleTools/MenuManager/Feedback/UiFeedbackObject.h"

#include <algorithm>
#include <limits>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

GM_REGISTER(UiFeedbackObject, "CorvalleTools.Menus.UiFeedbackObject") {}

namespace {
// Viewport coordinates scaled by the overlay size: (0.5, 0.25) on a 1080 by 1920 overlay gives
// (540, 480). If the followed object or the camera is gone, the last point is returned and the
// pop-up finishes its drift from there.
engine::Vector2 Projected(engine::Transform* follow, engine::Camera* camera, engine::Vector2 rect, engine::Vector2 last) {
  if (!follow || !camera) return last;
  const engine::Vector3 v = camera->WorldToViewportPoint(follow->position());
  return {v.x * rect.x, v.y * rect.y};
}
}  // namespace

// Null when the object's transform isn't a RectTransform; Drifting then has nothing to move and
// ends at once.
engine::RectTransform* UiFeedbackObject::Rect() { return dynamic_cast<engine::RectTransform*>(transform()); }

engine::CanvasGroup* UiFeedbackObject::Group() {
  if (!looked_) {
    // Set before searching and whatever the outcome, so a missing component isn't searched for on
    // every call. Components added after the first lookup go unnoticed.
    looked_ = true;
    group_ = GetComponent<engine::CanvasGroup>();
    image_ = GetComponent<engine::Image>();
    // The object itself takes precedence over its children.
    if (!image_) image_ = GetComponentInChildren<engine::Image>(true);
    text_ = GetComponent<engine::Text>();
    if (!text_) text_ = GetComponentInChildren<engine::Text>(true);
  }
  return group_.get();
}

engine::Image* UiFeedbackObject::Picture() {
  // Called for its side effect: it fills all three cached components.
  Group();
  return image_.get();
}

engine::Text* UiFeedbackObject::Label() {
  Group();
  return text_.get();
}

// Without a CanvasGroup this does nothing; the pop-up still drifts but doesn't fade.
void UiFeedbackObject::SetAlpha(float alpha) {
  if (engine::CanvasGroup* group = Group()) group->alpha = alpha;
}

// A null sprite leaves the image's current one in place.
engine::Image* UiFeedbackObject::WithSprite(engine::Sprite* overrideSprite) {
  engine::Image* image = Picture();
  if (image && overrideSprite) image->sprite = overrideSprite;
  return image;
}

engine::Text* UiFeedbackObject::WithText(std::string text, engine::Font* overrideFont,
                                         engine::TextSpriteAsset* overrideSpriteAsset) {
  engine::Text* label = Label();
  // Only the returned label is missing in this case; the callers launch the pop-up all the same.
  if (!label) return nullptr;
  if (overrideFont) label->SetFont(overrideFont);
  if (overrideSpriteAsset) label->SetSpriteAsset(overrideSpriteAsset);
  label->SetText(std::move(text));
  return label;
}

void UiFeedbackObject::Launch(engine::Vector2 from, const UiFeedbackData& data, Callback onEnd, const Follow* follow) {
  AnimationService::Stop(routine_);
  // The const_cast is there because Ref takes a non-const pointer; Drifting only reads the data. A
  // null follow becomes an empty Follow, which means a fixed starting point.
  routine_ = AnimationService::Play(Drifting(from, engine::Ref<UiFeedbackData>(const_cast<UiFeedbackData*>(&data)),
                                         std::move(onEnd), follow ? *follow : Follow{}));
}

void UiFeedbackObject::Finish(Callback& onEnd) {
  // The caller's callback runs before the object's own OnEnd, so the caller still finds the pop-up
  // as it was played. OnEnd is copied first, so a handler may replace or clear it while it runs.
  if (Callback caller = std::move(onEnd)) caller();
  if (auto own = OnEnd) own(*this);
}

// Arguments are taken by value because the routine lives on across frames, after the caller's
// variables are gone.
engine::Routine UiFeedbackObject::Drifting(engine::Vector2 from, engine::Ref<UiFeedbackData> data, Callback onEnd,
                                           Follow follow) {
  // Lets the routine notice after each wait that its object was destroyed, before it touches any
  // member.
  engine::Ref<UiFeedbackObject> self(this);
  engine::RectTransform* rt = Rect();
  if (!rt || !data) co_return;
  const bool following = static_cast<bool>(follow.transform);
  // With both anchors in the same corner, the anchored position counts from that corner, as the
  // projected points do.
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({0.f, 0.f});
  if (following) from = Projected(follow.transform.get(), follow.camera.get(), follow.rect, from);
  rt->SetAnchoredPosition(from);
  // An earlier play that faded left the alpha at 0.
  if (Group()) SetAlpha(1.f);

  const float duration = data->Duration;
  const engine::Vector2 drift = data->Velocity * duration;
  const bool fades = data->HasFadeOut();
  // With a duration of 1 and a fade of 0.25 the fade starts at 0.75, and at 0.9 the alpha is 1 -
  // 0.15 / 0.25 = 0.4. A fade longer than the play starts immediately.
  const float fadeStart = fades ? std::max(0.f, duration - data->FadeOutDuration) : std::numeric_limits<float>::infinity();
  float elapsed = 0.f;
  // A duration of zero skips the loop, and with it the divisions by duration.
  while (elapsed < duration) {
    if (!self || !data) co_return;
    if (following) from = Projected(follow.transform.get(), follow.camera.get(), follow.rect, from);
    const float f = data->HasMoveCurve() ? data->MoveCurve.Evaluate(elapsed / duration)
                                         : std::clamp(elapsed / duration, 0.f, 1.f);
    // The drift is the whole path: 100 units per second over 2 seconds is 200, so f = 0.5 puts the
    // pop-up 100 units from its base.
    rt->SetAnchoredPosition(from + drift * f);
    if (fades && elapsed >= fadeStart) SetAlpha(1.f - (elapsed - fadeStart) / data->FadeOutDuration);
    co_await engine::NextFrame();
    elapsed += engine::Time::unscaledDeltaTime();
  }
  if (!self) co_return;
  // The last pass of the loop falls short of the full duration, so the final alpha and position
  // are set here.
  if (fades) SetAlpha(0.f);
  rt->SetAnchoredPosition(from + drift);
  Finish(onEnd);
}

// Content is set before Launch in the overloads below, so the routine never starts on old text or
// an old picture.
engine::GameObject* UiFeedbackObject::Play(engine::Vector2 position, const UiFeedbackData& data, Callback onEnd) {
  Launch(position, data, std::move(onEnd), nullptr);
  return gameObject();
}

engine::Image* UiFeedbackObject::Play(engine::Vector2 position, const UiFeedbackData& data, Callback onEnd,
                                      engine::Sprite* overrideSprite) {
  engine::Image* image = WithSprite(overrideSprite);
  Launch(position, data, std::move(onEnd), nullptr);
  return image;
}

engine::Text* UiFeedbackObject::Play(engine::Vector2 position, const UiFeedbackData& data, Callback onEnd,
                                     const std::string& message, engine::Font* overrideFont,
                                     engine::TextSpriteAsset* overrideSpriteAsset) {
  engine::Text* text = WithText(message, overrideFont, overrideSpriteAsset);
  Launch(position, data, std::move(onEnd), nullptr);
  return text;
}

engine::Text* UiFeedbackObject::Play(engine::Vector2 position, const UiFeedbackData& data, Callback onEnd, int value,
                                     engine::Font* overrideFont, engine::TextSpriteAsset* overrideSpriteAsset) {
  return Play(position, data, std::move(onEnd), std::to_string(value), overrideFont, overrideSpriteAsset);
}

engine::GameObject* UiFeedbackObject::PlayWithFollow(engine::Transform& follow, const UiFeedbackData& data,
                                                     engine::Camera* fromCamera, engine::Vector2 rect, Callback onEnd) {
  const Follow f{&follow, fromCamera, rect};
  // The zero point is a placeholder that Drifting replaces with the projected one before placing
  // the pop-up. Passing the address of a local works because Launch copies it.
  Launch({0.f, 0.f}, data, std::move(onEnd), &f);
  return gameObject();
}

engine::Image* UiFeedbackObject::PlayWithFollow(engine::Transform& follow, const UiFeedbackData& data,
                                                engine::Camera* fromCamera, engine::Vector2 rect, Callback onEnd,
                                                engine::Sprite* overrideSprite) {
  engine::Image* image = WithSprite(overrideSprite);
  PlayWithFollow(follow, data, fromCamera, rect, std::move(onEnd));
  return image;
}

engine::Text* UiFeedbackObject::PlayWithFollow(engine::Transform& follow, const UiFeedbackData& data,
                                               engine::Camera* fromCamera, engine::Vector2 rect, Callback onEnd,
                                               const std::string& message, engine::Font* overrideFont,
                                               engine::TextSpriteAsset* overrideSpriteAsset) {
  engine::Text* text = WithText(message, overrideFont, overrideSpriteAsset);
  PlayWithFollow(follow, data, fromCamera, rect, std::move(onEnd));
  return text;
}

engine::Text* UiFeedbackObject::PlayWithFollow(engine::Transform& follow, const UiFeedbackData& data,
                                               engine::Camera* fromCamera, engine::Vector2 rect, Callback onEnd, int value,
                                               engine::Font* overrideFont, engine::TextSpriteAsset* overrideSpriteAsset) {
  return PlayWithFollow(follow, data, fromCamera, rect, std::move(onEnd), std::to_string(value), overrideFont,
                        overrideSpriteAsset);
}

}  // namespace CorvalleTools::Menus
