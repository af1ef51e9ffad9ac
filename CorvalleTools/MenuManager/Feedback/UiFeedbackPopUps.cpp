/*
 * Entry points for showing text and sprite pop-ups on the overlay. Each one passes through PopUp,
 * which settles the data, takes a pop-up and hands it to a lambda; the lambda turns the caller's
 * place into an overlay position and starts the play. World, rect and viewport places are
 * converted once at the start, whereas the transform variants pass the object on so that it is
 * tracked while the pop-up runs. Integer overloads only format the number and call their string
 * counterpart.
 */
#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"
#include "CorvalleTools/MenuManager/Feedback/UiFeedbackObject.h"

namespace CorvalleTools::Menus {

namespace {

using Default = engine::Ref<UiFeedbackData> UiFeedback::*;

// Steps shared by every pop-up: the overlay's default data when none is given, a pop-up
// from the pool counted by the overlay and sent back when it ends, then `play` on it.
template <class Result, class Play>
Result* PopUp(const UiFeedbackData* data, Default fallback, Play play) {
  // Each step depends on the one before: the default data lives in the overlay, and the pop-up is
  // chosen by the data. Any of them missing gives null, and the caller's callback is then never
  // called.
  UiFeedback* overlay = UiFeedback::Instance();
  if (!overlay) return nullptr;
  // Explicit data wins; the default is read at this moment, so a default changed at run time
  // applies from the next pop-up on.
  if (!data) data = (overlay->*fallback).get();
  UiFeedbackObject* popUp = data ? overlay->TakePopUp(*data) : nullptr;
  if (!popUp) return nullptr;
  // Dereferencing data is valid here because a pop-up is only taken when data exists. The lambda
  // runs right away and at most once, which is why it may capture by reference and move the
  // callback out.
  return play(*overlay, *popUp, *data);
}

// The main camera is looked up only when the caller names none.
engine::Camera* Or(engine::Camera* camera, UiFeedback& overlay) { return camera ? camera : overlay.MainCamera(); }

// Pointers to members rather than values: they say which field to read without needing an overlay
// to exist yet.
constexpr Default kText = &UiFeedback::_defaultTextFeedback;
constexpr Default kImage = &UiFeedback::_defaultImageFeedback;

}  // namespace

using TF = UiFeedback::TextFeedback;
using SF = UiFeedback::SpriteFeedback;

// The point is projected once, so the pop-up keeps its place on the overlay even if the camera
// moves during the play. There are no font or sprite asset parameters here, so the label keeps its
// own.
engine::Text* TF::PlayFromWorld(engine::Vector3 worldPoint, const std::string& message, const UiFeedbackData* feedbackData,
                                Callback onEnd, engine::Camera* fromCamera) {
  return PopUp<engine::Text>(feedbackData, kText, [&](UiFeedback& o, UiFeedbackObject& p, const UiFeedbackData& d) {
    return p.Play(o.GetPosition(worldPoint, Or(fromCamera, o)), d, std::move(onEnd), message);
  });
}

// The string argument selects the overload above, so both share the same defaults and null
// handling.
engine::Text* TF::PlayFromWorld(engine::Vector3 worldPoint, int value, const UiFeedbackData* feedbackData, Callback onEnd,
                                engine::Camera* fromCamera) {
  return PlayFromWorld(worldPoint, std::to_string(value), feedbackData, std::move(onEnd), fromCamera);
}

// The followed transform is tracked each frame; if it is destroyed during the play, the pop-up
// goes on from the last point it reached.
engine::Text* TF::PlayFromTransform(engine::Transform& follow, const std::string& message,
                                    const UiFeedbackData* feedbackData, Callback onEnd, engine::Camera* fromCamera,
                                    engine::Font* overrideFont, engine::TextSpriteAsset* overrideSpriteAsset) {
  return PopUp<engine::Text>(feedbackData, kText, [&](UiFeedback& o, UiFeedbackObject& p, const UiFeedbackData& d) {
    // The overlay's size is read once here and used to scale the viewport point for the whole
    // play.
    return p.PlayWithFollow(follow, d, Or(fromCamera, o), o.Size(), std::move(onEnd), message, overrideFont,
                            overrideSpriteAsset);
  });
}

engine::Text* TF::PlayFromTransform(engine::Transform& follow, int value, const UiFeedbackData* feedbackData,
                                    Callback onEnd, engine::Camera* fromCamera, engine::Font* overrideFont,
                                    engine::TextSpriteAsset* overrideSpriteAsset) {
  return PlayFromTransform(follow, std::to_string(value), feedbackData, std::move(onEnd), fromCamera, overrideFont,
                           overrideSpriteAsset);
}

// The rect serves only as a starting place: it is read during this call and may move or disappear
// afterwards without affecting the pop-up.
engine::Text* TF::PlayFromRectTransform(engine::RectTransform& rect, const std::string& message,
                                        const UiFeedbackData* feedbackData, Callback onEnd, engine::Font* overrideFont,
                                        engine::TextSpriteAsset* overrideSpriteAsset) {
  return PopUp<engine::Text>(feedbackData, kText, [&](UiFeedback& o, UiFeedbackObject& p, const UiFeedbackData& d) {
    return p.Play(o.GetPositionFromRectTransform(rect), d, std::move(onEnd), message, overrideFont, overrideSpriteAsset);
  });
}

engine::Text* TF::PlayFromRectTransform(engine::RectTransform& rect, int value, const UiFeedbackData* feedbackData,
                                        Callback onEnd, engine::Font* overrideFont,
                                        engine::TextSpriteAsset* overrideSpriteAsset) {
  return PlayFromRectTransform(rect, std::to_string(value), feedbackData, std::move(onEnd), overrideFont,
                               overrideSpriteAsset);
}

// Needs no camera, since a viewport point is already relative to the view.
engine::Text* TF::PlayFromViewport(engine::Vector2 viewportPoint, const std::string& message,
                                   const UiFeedbackData* feedbackData, Callback onEnd, engine::Font* overrideFont,
                                   engine::TextSpriteAsset* overrideSpriteAsset) {
  return PopUp<engine::Text>(feedbackData, kText, [&](UiFeedback& o, UiFeedbackObject& p, const UiFeedbackData& d) {
    return p.Play(o.GetPositionFromViewport(viewportPoint), d, std::move(onEnd), message, overrideFont,
                  overrideSpriteAsset);
  });
}

engine::Text* TF::PlayFromViewport(engine::Vector2 viewportPoint, int value, const UiFeedbackData* feedbackData,
                                   Callback onEnd, engine::Font* overrideFont,
                                   engine::TextSpriteAsset* overrideSpriteAsset) {
  return PlayFromViewport(viewportPoint, std::to_string(value), feedbackData, std::move(onEnd), overrideFont,
                          overrideSpriteAsset);
}

// The sprite variants differ from the text ones in their default data and in what they return. A
// null sprite keeps the picture the pop-up already has.
engine::Image* SF::PlayFromWorld(engine::Vector3 worldPoint, engine::Sprite* overrideSprite,
                                 const UiFeedbackData* feedbackData, Callback onEnd, engine::Camera* fromCamera) {
  return PopUp<engine::Image>(feedbackData, kImage, [&](UiFeedback& o, UiFeedbackObject& p, const UiFeedbackData& d) {
    // The argument has the type Sprite pointer even when null, so the image overload of Play is
    // chosen, not the plain one.
    return p.Play(o.GetPosition(worldPoint, Or(fromCamera, o)), d, std::move(onEnd), overrideSprite);
  });
}

// Null comes back when no pop-up could be taken, but also when the template has no image; in the
// second case the pop-up still plays and the callback still belongs to it.
engine::Image* SF::PlayFromTransform(engine::Transform& follow, engine::Sprite* overrideSprite,
                                     const UiFeedbackData* feedbackData, Callback onEnd, engine::Camera* fromCamera) {
  return PopUp<engine::Image>(feedbackData, kImage, [&](UiFeedback& o, UiFeedbackObject& p, const UiFeedbackData& d) {
    return p.PlayWithFollow(follow, d, Or(fromCamera, o), o.Size(), std::move(onEnd), overrideSprite);
  });
}

// As with text, the rect's position is taken once and not followed.
engine::Image* SF::PlayFromRectTransform(engine::RectTransform& rect, engine::Sprite* overrideSprite,
                                         const UiFeedbackData* feedbackData, Callback onEnd) {
  return PopUp<engine::Image>(feedbackData, kImage, [&](UiFeedback& o, UiFeedbackObject& p, const UiFeedbackData& d) {
    return p.Play(o.GetPositionFromRectTransform(rect), d, std::move(onEnd), overrideSprite);
  });
}

// The conversion happens inside the lambda because it needs the overlay that PopUp has found.
engine::Image* SF::PlayFromViewport(engine::Vector2 viewportPoint, engine::Sprite* overrideSprite,
                                    const UiFeedbackData* feedbackData, Callback onEnd) {
  return PopUp<engine::Image>(feedbackData, kImage, [&](UiFeedback& o, UiFeedbackObject& p, const UiFeedbackData& d) {
    return p.Play(o.GetPositionFromViewport(viewportPoint), d, std::move(onEnd), overrideSprite);
  });
}

}  // namespace CorvalleTools::Menus
