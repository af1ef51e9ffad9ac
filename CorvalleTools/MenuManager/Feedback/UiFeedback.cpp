/*
 * Runs the feedback overlay: it lends pooled objects to pop-ups and flights, keeps count of the
 * ones in play and converts world, screen and viewport points to overlay positions. An object
 * enters the count through AddObject and leaves through EraseAt, and each change raises the
 * matching event. Normal endings arrive by callback, while LateUpdate sweeps up those that ended
 * without one. A single static instance is shared, and callbacks look it up again when they fire
 * instead of holding a pointer to the overlay.
 */
#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"

#include <algorithm>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "CorvalleTools/MenuManager/Feedback/UiCollectObject.h"
#include "CorvalleTools/MenuManager/Feedback/UiFeedbackObject.h"
#include "CorvalleTools/MenuManager/Feedback/UiTutorialHand.h"
#include "CorvalleTools/MenuManager/ScreenSpaceCamera.h"
#include "CorvalleTools/MenuManager/Utils/UiPool.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Find.h"
#include "engine/runtime/Time.h"
#include "engine/services/Screen.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace CorvalleTools::Menus {

GM_REGISTER(UiFeedback, "CorvalleTools.Menus.UiFeedback") {
  t.Field("_pointPlaceholder", &UiFeedback::_pointPlaceholder);
  t.Field("_defautCollectData", &UiFeedback::_defautCollectData);
  t.Field("_defaultImageFeedback", &UiFeedback::_defaultImageFeedback);
  t.Field("_defaultTextFeedback", &UiFeedback::_defaultTextFeedback);
  t.Field("_defaultFont", &UiFeedback::_defaultFont);
  t.Field("_defaultSpriteAsset", &UiFeedback::_defaultSpriteAsset);
  t.Field("_tutorialHandTemplate", &UiFeedback::_tutorialHandTemplate);
  t.Field("_handTargetRect", &UiFeedback::_handTargetRect);
}

namespace {

namespace Screens = CorvalleFramework::Screens;

// The level flow's gain pop-ups, in the look of a pop-up data asset.
struct LevelPopUps : Screens::Feedback {
  void Text(const engine::Asset* data, const std::string& text, engine::Transform& follow) override {
    if (UiFeedback* overlay = UiFeedback::Instance())
      overlay->Text.PlayFromTransform(follow, text, dynamic_cast<const UiFeedbackData*>(data));
  }
  void Text(const engine::Asset* data, const std::string& text, engine::Vector3 position) override {
    if (UiFeedback* overlay = UiFeedback::Instance())
      overlay->Text.PlayFromWorld(position, text, dynamic_cast<const UiFeedbackData*>(data));
  }
};

// The provider yields null while no overlay exists, so the pop-up service is offered according to
// the overlay's presence at the time of asking.
[[maybe_unused]] const auto provided = CorvalleFramework::Seam::Provide<Screens::Feedback>(
    Screens::Names::UiFeedback, []() -> Screens::Feedback* {
      static LevelPopUps popUps;
      return UiFeedback::Exists() ? &popUps : nullptr;
    });

// With both anchors in the parent's lower left corner, an anchored position counts from that
// corner, which is how the GetPosition family measures.
void AnchorAtCorner(engine::RectTransform* rt) {
  if (!rt) return;
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({0.f, 0.f});
}
}  // namespace

void UiFeedback::Awake() {
  // The newest overlay wins. The older one's OnDestroy compares instance_ with itself, so it does
  // not clear the reference set here.
  if (UiFeedback* older = instance_.get(); older && older != this) engine::Object::Destroy(older->gameObject());
  instance_ = this;
  AnchorAtCorner(_pointPlaceholder.get());
  AnchorAtCorner(_handTargetRect.get());
}

void UiFeedback::OnDestroy() {
  // What is still counted ends with the overlay.
  while (!movingObjects_.empty()) EraseAt(movingObjects_.size() - 1);
  TutorialHand.ReportGone();
  StopHandTarget();
  if (instance_.get() == this) instance_.Reset();
}

void UiFeedback::Initialize(ScreenSpaceCamera* screenSpaceCamera) {
  engine::Canvas* canvas = OverlayCanvas();
  if (canvas && screenSpaceCamera) canvas->worldCamera = screenSpaceCamera->GetCamera();
}

engine::RectTransform* UiFeedback::Rect() {
  if (!rect_) rect_ = dynamic_cast<engine::RectTransform*>(transform());
  return rect_.get();
}

engine::Vector2 UiFeedback::Size() {
  engine::RectTransform* rt = Rect();
  if (!rt) return {0.f, 0.f};
  const engine::Rect r = rt->rect();
  return {r.width, r.height};
}

engine::Canvas* UiFeedback::OverlayCanvas() {
  if (!canvas_) canvas_ = GetComponent<engine::Canvas>();
  return canvas_.get();
}

UiPool* UiFeedback::Pool() {
  if (!pool_) pool_ = GetComponent<UiPool>();
  return pool_.get();
}

// Found once and kept; while there is none, looked for again at most once a frame.
engine::Camera* UiFeedback::MainCamera() {
  if (mainCamera_) return mainCamera_.get();
  if (mainCameraSearchFrame_ == engine::Time::frameCount()) return nullptr;
  mainCameraSearchFrame_ = engine::Time::frameCount();
  engine::Camera* found = engine::Camera::main();
  // Without a main camera, the first one found with the Base render type stands in.
  if (!found)
    for (engine::Camera* c : engine::FindObjectsOfType<engine::Camera>())
      if (c->renderType == engine::CameraRenderType::Base) {
        found = c;
        break;
      }
  mainCamera_ = found;
  return found;
}

// The index fills the high 32 bits and the generation the low ones: index 3 with generation 2
// gives 0x300000002. A reused index therefore gets a new key, and the stored key still works once
// the object itself is gone.
std::uint64_t UiFeedback::KeyOf(const engine::GameObject& object) {
  return (std::uint64_t{object.id().index} << 32) | object.id().generation;
}

void UiFeedback::AddObject(engine::GameObject& object) {
  const std::uint64_t key = KeyOf(object);
  // A second add returns before the event, which keeps FeedbackAdded and FeedbackRemoved paired
  // one to one.
  if (movingIndex_.count(key)) return;
  movingIndex_.emplace(key, movingObjects_.size());
  movingObjects_.push_back(
      {key, &object, object.GetComponent<UiFeedbackObject>(), object.GetComponent<UiCollectObject>()});
  FeedbackAdded.Raise();
}

// Removes in constant time by moving the last entry into the gap. Erasing index 1 of four entries
// moves entry 3 to slot 1 and points its key there. The event comes last, when list and index
// agree again, because a handler may call back into the overlay.
void UiFeedback::EraseAt(std::size_t index) {
  // The key has to go before the slot is overwritten below, or the wrong entry would be dropped
  // from the index.
  movingIndex_.erase(movingObjects_[index].key);
  if (index + 1 != movingObjects_.size()) {
    movingObjects_[index] = std::move(movingObjects_.back());
    movingIndex_[movingObjects_[index].key] = index;
  }
  movingObjects_.pop_back();
  FeedbackRemoved.Raise();
}

void UiFeedback::Uncount(engine::GameObject& object) {
  auto it = movingIndex_.find(KeyOf(object));
  if (it != movingIndex_.end()) EraseAt(it->second);
}

void UiFeedback::RemoveFeedbackObject(UiFeedbackObject& feedbackObject) {
  // Cleared before the object returns to the pool, so its next use does not inherit this callback.
  feedbackObject.OnEnd = nullptr;
  engine::GameObject& object = *feedbackObject.gameObject();
  if (UiPool* pool = Pool()) pool->Remove(object);
  // Does nothing for an object already uncounted, so a second removal does not raise
  // FeedbackRemoved again.
  Uncount(object);
}

void UiFeedback::RemoveCollectObject(UiCollectObject& collectObject) {
  collectObject.MoveEnd = nullptr;
  engine::GameObject& object = *collectObject.gameObject();
  if (UiPool* pool = Pool()) pool->Remove(object);
  Uncount(object);
}

// A play whose routine stopped without ending (its host went away) or an object destroyed
// outside the pool still has to be uncounted, or the UI camera would stay on.
void UiFeedback::LateUpdate() {
  // Runs backwards because EraseAt fills a gap from the end: the entry moved into slot i has
  // already been visited, so none is skipped.
  for (std::size_t i = movingObjects_.size(); i-- > 0;) {
    // A FeedbackRemoved handler can remove further entries, which may leave i beyond the shortened
    // list.
    if (i >= movingObjects_.size()) continue;
    Moving& m = movingObjects_[i];
    engine::GameObject* object = m.object.get();
    // A destroyed object is just uncounted; there is nothing left to hand back to the pool.
    if (!object || object->IsDestroyRequested()) EraseAt(i);
    else if (UiFeedbackObject* popUp = m.popUp.get(); popUp && !popUp->IsPlaying()) RemoveFeedbackObject(*popUp);
    else if (UiCollectObject* icon = m.icon.get(); icon && !icon->IsMoving()) RemoveCollectObject(*icon);
  }
  if (TutorialHand.HandIsShowing()) {
    UiTutorialHand* hand = hand_.get();
    // A fading hand still counts as visible. It is reported gone when it no longer exists, or is
    // neither showing nor fading.
    if (!hand || (!hand->IsShowing && !hand->IsFading())) TutorialHand.ReportGone();
  }
}

UiFeedbackObject* UiFeedback::TakePopUp(const UiFeedbackData& data) {
  UiPool* pool = Pool();
  engine::GameObject* templ = data.Template.get();
  if (!pool || !templ) return nullptr;
  engine::GameObject* object = pool->Create(*templ);
  auto* popUp = object->GetComponent<UiFeedbackObject>();
  // A template without the pop-up component is handed straight back, before it is counted.
  if (!popUp) {
    pool->Remove(*object);
    return nullptr;
  }
  popUp->OnEnd = [](UiFeedbackObject& o) {
    if (UiFeedback* overlay = Instance()) overlay->RemoveFeedbackObject(o);
  };
  AddObject(*object);
  return popUp;
}

// Viewport coordinates run from 0 to 1 across the overlay: (0.5, 0.25) on a size of 1920 x 1080
// gives (960, 270).
engine::Vector2 UiFeedback::GetPositionFromViewport(engine::Vector2 viewportPoint) {
  const engine::Vector2 size = Size();
  return {viewportPoint.x * size.x, viewportPoint.y * size.y};
}

engine::Vector2 UiFeedback::GetPosition(engine::Vector3 worldPoint, engine::Camera* fromCamera) {
  // With no camera to project through, the point falls back to the overlay's corner.
  if (!fromCamera) return {0.f, 0.f};
  const engine::Vector3 v = fromCamera->WorldToViewportPoint(worldPoint);
  return GetPositionFromViewport({v.x, v.y});
}

engine::Vector2 UiFeedback::GetPosition(engine::Vector2 screenPoint) {
  // At least one pixel, so a screen reporting zero size does not cause a division by zero.
  const float w = static_cast<float>(std::max(1, engine::Screen::width()));
  const float h = static_cast<float>(std::max(1, engine::Screen::height()));
  return GetPositionFromViewport({screenPoint.x / w, screenPoint.y / h});
}

engine::Vector2 UiFeedback::GetPositionFromRectTransform(engine::RectTransform& rect) {
  ScreenSpaceCamera* ui = ScreenSpaceCamera::Instance();
  engine::Camera* camera = ui ? ui->GetCamera() : nullptr;
  // Without the UI camera the element sits on an overlay canvas, in screen pixels.
  if (!camera) return GetPosition(engine::Vector2(rect.position()));
  return GetPosition(rect.position(), camera);
}

void UiFeedback::PlaceRectTransformOnTransform(engine::RectTransform& uiTransform, engine::Transform& worldTransform,
                                               engine::Camera* worldCamera) {
  uiTransform.SetParent(Rect(), true);
  uiTransform.SetAsLastSibling();
  AnchorAtCorner(&uiTransform);
  const engine::Vector2 p = GetPosition(worldTransform.position(), worldCamera ? worldCamera : MainCamera());
  uiTransform.SetLocalPosition({p.x, p.y, 0.f});
}

UiTutorialHand* UiFeedback::Hand() {
  // The hand is created on first request and kept. If it is destroyed, the reference turns empty
  // and the next call makes another.
  if (hand_) return hand_.get();
  UiPool* pool = Pool();
  engine::GameObject* templ = _tutorialHandTemplate.get();
  if (!pool || !templ) return nullptr;
  hand_ = pool->Create(*templ)->GetComponent<UiTutorialHand>();
  if (UiTutorialHand* hand = hand_.get()) {
    // Hidden before the handlers are attached, so a Vanished raised during this call does not
    // reach ReportGone.
    hand->HideInstantly();
    hand->Appeared.Subscribe([] {
      if (UiFeedback* overlay = Instance()) overlay->TutorialHand.ReportVisible();
    });
    hand->Vanished.Subscribe([] {
      if (UiFeedback* overlay = Instance()) overlay->TutorialHand.ReportGone();
    });
  }
  return hand_.get();
}

void UiFeedback::TrackHandTarget(std::function<bool()> alive, std::function<engine::Vector2()> position) {
  // One tracker at a time: two would both write _handTargetRect every frame.
  StopHandTarget();
  handTarget_ = AnimationService::Play(Tracking(std::move(alive), std::move(position)));
}

void UiFeedback::StopHandTarget() { AnimationService::Stop(handTarget_); }

engine::Routine UiFeedback::Tracking(std::function<bool()> alive, std::function<engine::Vector2()> position) {
  engine::Ref<UiFeedback> self(this);
  // The overlay is checked before its members are used, and alive() before position(), so position
  // may rely on whatever alive vouches for. The routine ends by itself once either check fails.
  while (self && alive()) {
    if (engine::RectTransform* target = _handTargetRect.get()) target->SetAnchoredPosition(position());
    co_await engine::NextFrame();
  }
}

}  // namespace CorvalleTools::Menus
