/*
 * Declares the pop-up that the overlay shows for text, pictures or plain templates. Two families
 * of overloads, one for a fixed point and one for a followed object, set the content and hand over
 * to a single private routine; a new play on the same object replaces the running one. The
 * routine's handle also answers whether the pop-up is busy.
 */
#pragma once
#include <functional>
#include <string>

#include "CorvalleTools/MenuManager/Feedback/UiFeedbackData.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::Menus {

// A pop-up of the feedback overlay: drifts from a point (or rides on a moving world object)
// and fades as its data says, on unscaled time.
class UiFeedbackObject : public engine::Behaviour {
  GM_OBJECT(UiFeedbackObject, engine::Behaviour)
 public:
  using Callback = std::function<void()>;

  // Called with the object when its play ends.
  std::function<void(UiFeedbackObject&)> OnEnd;

  // The return type follows the content: the object itself, its image or its label. A null image
  // or label means the template has none, not that the play failed to start.
  engine::GameObject* Play(engine::Vector2 position, const UiFeedbackData& data, Callback onEnd);
  engine::Image* Play(engine::Vector2 position, const UiFeedbackData& data, Callback onEnd, engine::Sprite* overrideSprite);
  engine::Text* Play(engine::Vector2 position, const UiFeedbackData& data, Callback onEnd, const std::string& message,
                     engine::Font* overrideFont = nullptr, engine::TextSpriteAsset* overrideSpriteAsset = nullptr);
  // The number is shown as its plain decimal text.
  engine::Text* Play(engine::Vector2 position, const UiFeedbackData& data, Callback onEnd, int value,
                     engine::Font* overrideFont = nullptr, engine::TextSpriteAsset* overrideSpriteAsset = nullptr);

  // `rect` is the overlay's size: the followed point is its viewport point scaled by it.
  engine::GameObject* PlayWithFollow(engine::Transform& follow, const UiFeedbackData& data, engine::Camera* fromCamera,
                                     engine::Vector2 rect, Callback onEnd);
  engine::Image* PlayWithFollow(engine::Transform& follow, const UiFeedbackData& data, engine::Camera* fromCamera,
                                engine::Vector2 rect, Callback onEnd, engine::Sprite* overrideSprite);
  engine::Text* PlayWithFollow(engine::Transform& follow, const UiFeedbackData& data, engine::Camera* fromCamera,
                               engine::Vector2 rect, Callback onEnd, const std::string& message,
                               engine::Font* overrideFont = nullptr, engine::TextSpriteAsset* overrideSpriteAsset = nullptr);
  engine::Text* PlayWithFollow(engine::Transform& follow, const UiFeedbackData& data, engine::Camera* fromCamera,
                               engine::Vector2 rect, Callback onEnd, int value, engine::Font* overrideFont = nullptr,
                               engine::TextSpriteAsset* overrideSpriteAsset = nullptr);

  // Reads the routine's state, so no separate flag has to be kept in step.
  bool IsPlaying() const { return routine_.IsRunning(); }
  engine::RectTransform* Rect();
  // The first call to this, Picture or Label searches for all three components; later calls return
  // the cached ones.
  engine::CanvasGroup* Group();
  engine::Image* Picture();
  engine::Text* Label();

 private:
  // What a following play needs on each frame. Refs let it detect a destroyed object or camera,
  // while the size is a copy from launch time, so a later resize doesn't affect a running play.
  struct Follow {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Camera> camera;
    engine::Vector2 rect;
  };
  // A null follow means the pop-up drifts from the fixed point.
  void Launch(engine::Vector2 from, const UiFeedbackData& data, Callback onEnd, const Follow* follow);
  engine::Image* WithSprite(engine::Sprite* overrideSprite);
  engine::Text* WithText(std::string text, engine::Font* overrideFont, engine::TextSpriteAsset* overrideSpriteAsset);
  engine::Routine Drifting(engine::Vector2 from, engine::Ref<UiFeedbackData> data, Callback onEnd, Follow follow);
  void SetAlpha(float alpha);
  // Consumes the callback, so it is meant to run once per play.
  void Finish(Callback& onEnd);

  engine::RoutineHandle routine_;
  // Separates "not searched yet" from "searched and not found", which null refs alone can't do.
  bool looked_ = false;
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Text> text_;
};

}  // namespace CorvalleTools::Menus
