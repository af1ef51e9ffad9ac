#pragma once
#include <functional>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "CorvalleTools/MenuManager/FeedbackOverlay.h"
#include "CorvalleTools/MenuManager/Feedback/UiCollectData.h"
#include "CorvalleTools/MenuManager/Feedback/UiFeedbackData.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace CorvalleTools::Menus {

class UiPool;
class UiFeedbackObject;
class UiCollectObject;
class UiTutorialHand;

// The optional arguments of a collect flight: its data (none: the overlay's default), a
// callback at its end and at each icon's arrival, a sprite for the icons, and the camera
// that sees its world points (none: the overlay's main camera).
struct CollectOptions {
  const UiCollectData* collectData = nullptr;
  std::function<void()> onEnd{};
  std::function<void()> onEachObjectMoveEnd{};
  engine::Sprite* overrideSprite = nullptr;
  engine::Camera* fromCamera = nullptr;
};

// The full-screen overlay of short-lived feedback above the menus: pop-ups, collect flights
// and the tutorial hand. Every feedback object comes from its pool and goes back to it, and
// each one is reported through FeedbackAdded when it starts and FeedbackRemoved when it
// ends, so the menu registry keeps the UI camera on while any is visible.
class UiFeedback : public engine::Behaviour, public FeedbackOverlay {
  GM_OBJECT(UiFeedback, engine::Behaviour)
 public:
  using Callback = std::function<void()>;

  // Pop-ups of a text (a message or an integer).
  class TextFeedback {
   public:
    engine::Text* PlayFromWorld(engine::Vector3 worldPoint, const std::string& message,
                                const UiFeedbackData* feedbackData = nullptr, Callback onEnd = {},
                                engine::Camera* fromCamera = nullptr);
    engine::Text* PlayFromWorld(engine::Vector3 worldPoint, int value, const UiFeedbackData* feedbackData = nullptr,
                                Callback onEnd = {}, engine::Camera* fromCamera = nullptr);
    engine::Text* PlayFromTransform(engine::Transform& follow, const std::string& message,
                                    const UiFeedbackData* feedbackData = nullptr, Callback onEnd = {},
                                    engine::Camera* fromCamera = nullptr, engine::Font* overrideFont = nullptr,
                                    engine::TextSpriteAsset* overrideSpriteAsset = nullptr);
    engine::Text* PlayFromTransform(engine::Transform& follow, int value, const UiFeedbackData* feedbackData = nullptr,
                                    Callback onEnd = {}, engine::Camera* fromCamera = nullptr,
                                    engine::Font* overrideFont = nullptr,
                                    engine::TextSpriteAsset* overrideSpriteAsset = nullptr);
    engine::Text* PlayFromRectTransform(engine::RectTransform& rect, const std::string& message,
                                        const UiFeedbackData* feedbackData = nullptr, Callback onEnd = {},
                                        engine::Font* overrideFont = nullptr,
                                        engine::TextSpriteAsset* overrideSpriteAsset = nullptr);
    engine::Text* PlayFromRectTransform(engine::RectTransform& rect, int value, const UiFeedbackData* feedbackData = nullptr,
                                        Callback onEnd = {}, engine::Font* overrideFont = nullptr,
                                        engine::TextSpriteAsset* overrideSpriteAsset = nullptr);
    engine::Text* PlayFromViewport(engine::Vector2 viewportPoint, const std::string& message,
                                   const UiFeedbackData* feedbackData = nullptr, Callback onEnd = {},
                                   engine::Font* overrideFont = nullptr,
                                   engine::TextSpriteAsset* overrideSpriteAsset = nullptr);
    engine::Text* PlayFromViewport(engine::Vector2 viewportPoint, int value, const UiFeedbackData* feedbackData = nullptr,
                                   Callback onEnd = {}, engine::Font* overrideFont = nullptr,
                                   engine::TextSpriteAsset* overrideSpriteAsset = nullptr);
  };

  // Pop-ups of an image.
  class SpriteFeedback {
   public:
    engine::Image* PlayFromWorld(engine::Vector3 worldPoint, engine::Sprite* overrideSprite = nullptr,
                                 const UiFeedbackData* feedbackData = nullptr, Callback onEnd = {},
                                 engine::Camera* fromCamera = nullptr);
    engine::Image* PlayFromTransform(engine::Transform& follow, engine::Sprite* overrideSprite = nullptr,
                                     const UiFeedbackData* feedbackData = nullptr, Callback onEnd = {},
                                     engine::Camera* fromCamera = nullptr);
    engine::Image* PlayFromRectTransform(engine::RectTransform& rect, engine::Sprite* overrideSprite = nullptr,
                                         const UiFeedbackData* feedbackData = nullptr, Callback onEnd = {});
    engine::Image* PlayFromViewport(engine::Vector2 viewportPoint, engine::Sprite* overrideSprite = nullptr,
                                    const UiFeedbackData* feedbackData = nullptr, Callback onEnd = {});
  };

  // Streams of icons flying from a source to a destination, one per share of a gain. Each
  // operation takes a currency (float: the data's count for it) or an icon count (int).
  class CollectFeedback {
   public:
    using Options = CollectOptions;
    void Play(float currency, engine::RectTransform& fromUi, engine::RectTransform& toUi, Options options = {});
    void Play(int amount, engine::RectTransform& fromUi, engine::RectTransform& toUi, Options options = {});
    void PlayFromWorld(float currency, engine::Vector3 worldPoint, engine::RectTransform& toUi, Options options = {});
    void PlayFromWorld(int amount, engine::Vector3 worldPoint, engine::RectTransform& toUi, Options options = {});
    void PlayToWorld(float currency, engine::RectTransform& fromUi, engine::Vector3 worldPoint, Options options = {});
    void PlayToWorld(int amount, engine::RectTransform& fromUi, engine::Vector3 worldPoint, Options options = {});
    void PlayFromTransform(float currency, engine::Transform& fromTransform, engine::RectTransform& toUi,
                           Options options = {});
    void PlayFromTransform(int amount, engine::Transform& fromTransform, engine::RectTransform& toUi,
                           Options options = {});
    void PlayToTransform(float currency, engine::RectTransform& fromUi, engine::Transform& toTransform,
                         Options options = {});
    void PlayToTransform(int amount, engine::RectTransform& fromUi, engine::Transform& toTransform, Options options = {});
    void PlayBetweenTransforms(float currency, engine::Transform& fromTransform, engine::Transform& toTransform,
                               Options options = {});
    void PlayBetweenTransforms(int amount, engine::Transform& fromTransform, engine::Transform& toTransform,
                               Options options = {});
    bool WasPrewarmed(const UiCollectData* collectData) const;
    void Prewarm(const UiCollectData* collectData);

    // A source or destination: a UI element, a fixed world point or a moving world object.
    struct End {
      engine::Ref<engine::Transform> ui{};
      engine::Vector3 world{0.f};
      engine::Ref<engine::Transform> moving{};
    };

   private:
    void Start(int count, End from, End to, Options options);
    static int CountOf(float currency, const UiCollectData* collectData);
  };

  // The pointing hand; its visibility is reported to the overlay's events, once per show.
  class TutorialHandFeedback {
   public:
    bool IsShowing() const;
    bool IsBeingHold() const;
    bool IsLoopingTap() const;
    bool IsFollowing() const;
    void Show(Callback onEnd = {});
    void ShowInstantly();
    void Hide(Callback onEnd = {});
    void HideInstantly();
    void SwipeLeft(float distance = 300.f, float inTime = 0.5f, Callback onEnd = {});
    void SwipeRight(float distance = 300.f, float inTime = 0.5f, Callback onEnd = {});
    void Teleport(engine::Vector3 worldPoint, engine::Camera* fromCamera = nullptr);
    void Teleport(engine::Vector2 viewportPoint);
    void Teleport(engine::RectTransform& rect);
    void MoveTo(engine::Vector3 worldPoint, float inTime = 1.f, Callback onEnd = {}, engine::Camera* fromCamera = nullptr);
    void MoveTo(engine::Vector2 viewportPoint, float inTime = 1.f, Callback onEnd = {});
    void MoveTo(engine::RectTransform& rect, float inTime = 0.75f, Callback onEnd = {});
    void Tap();
    void Hold(bool onOff);
    void LoopTap(float loopDelay, float initialDelay = 0.f);
    void StopLoopTap();
    void Follow(engine::Transform& follow, float speed = 1000.f, engine::Camera* worldCamera = nullptr);
    void Follow(engine::RectTransform& follow, float speed = 1000.f);
    void StopFollow();
    engine::Routine Showing();
    engine::Routine Hiding();
    engine::Routine SwipingLeft(float distance = 300.f, float inTime = 0.5f, Callback onEnd = {});
    engine::Routine SwipingRight(float distance = 300.f, float inTime = 0.5f, Callback onEnd = {});
    engine::Routine MovingTo(engine::Vector3 worldPoint, float inTime = 0.75f, engine::Camera* fromCamera = nullptr);
    engine::Routine MovingTo(engine::Vector2 viewportPoint, float inTime = 0.75f);
    engine::Routine MovingTo(engine::RectTransform& rect, float inTime = 0.75f);

    bool HandIsShowing() const { return _handIsShowing; }
    void ReportVisible();
    void ReportGone();

   private:
    engine::Routine WaitMove(engine::Vector2 point, float inTime);
    bool _handIsShowing = false;
  };

  static UiFeedback* Instance() { return instance_.get(); }
  static bool Exists() { return instance_.get() != nullptr; }

  CollectFeedback Collect;
  SpriteFeedback Sprite;
  TextFeedback Text;
  TutorialHandFeedback TutorialHand;

  engine::Ref<engine::RectTransform> _pointPlaceholder;
  engine::Ref<UiCollectData> _defautCollectData;
  engine::Ref<UiFeedbackData> _defaultImageFeedback;
  engine::Ref<UiFeedbackData> _defaultTextFeedback;
  engine::Ref<engine::Font> _defaultFont;
  engine::Ref<engine::TextSpriteAsset> _defaultSpriteAsset;
  engine::Ref<engine::GameObject> _tutorialHandTemplate;
  engine::Ref<engine::RectTransform> _handTargetRect;

  engine::Event<> FeedbackAdded;
  engine::Event<> FeedbackRemoved;

  engine::Event<>& FeedbackAddedEvent() override { return FeedbackAdded; }
  engine::Event<>& FeedbackRemovedEvent() override { return FeedbackRemoved; }
  void Initialize(ScreenSpaceCamera* screenSpaceCamera) override;

  // Counts the object once, however often it is added.
  void AddObject(engine::GameObject& object);
  // Back to the pool; uncounted when it was counted, even when the pool does not know it.
  void RemoveFeedbackObject(UiFeedbackObject& feedbackObject);
  void RemoveCollectObject(UiCollectObject& collectObject);
  std::size_t MovingObjects() const { return movingObjects_.size(); }

  engine::Vector2 GetPosition(engine::Vector3 worldPoint, engine::Camera* fromCamera);
  engine::Vector2 GetPosition(engine::Vector2 screenPoint);
  engine::Vector2 GetPositionFromViewport(engine::Vector2 viewportPoint);
  engine::Vector2 GetPositionFromRectTransform(engine::RectTransform& rect);
  void PlaceRectTransformOnTransform(engine::RectTransform& uiTransform, engine::Transform& worldTransform,
                                     engine::Camera* worldCamera = nullptr);

  engine::Camera* MainCamera();
  engine::RectTransform* Rect();
  engine::Vector2 Size();
  UiPool* Pool();
  engine::Canvas* OverlayCanvas();
  UiTutorialHand* Hand();
  // Takes a pop-up from the pool, counted and set to return when it ends; none without a template.
  UiFeedbackObject* TakePopUp(const UiFeedbackData& data);
  // The hand's target point tracks `position` every frame while `alive` holds.
  void TrackHandTarget(std::function<bool()> alive, std::function<engine::Vector2()> position);
  void StopHandTarget();

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Moving {
    std::uint64_t key;
    engine::Ref<engine::GameObject> object;
    engine::Ref<UiFeedbackObject> popUp;
    engine::Ref<UiCollectObject> icon;
  };
  static std::uint64_t KeyOf(const engine::GameObject& object);
  // Uncounts the object when it was counted.
  void Uncount(engine::GameObject& object);
  void EraseAt(std::size_t index);
  engine::Routine Tracking(std::function<bool()> alive, std::function<engine::Vector2()> position);

  static inline engine::Ref<UiFeedback> instance_;
  engine::Ref<engine::RectTransform> rect_;
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<UiPool> pool_;
  engine::Ref<UiTutorialHand> hand_;
  engine::Ref<engine::Camera> mainCamera_;
  // Unordered: an ended object's place is taken by the last one.
  std::vector<Moving> movingObjects_;
  std::unordered_map<std::uint64_t, std::size_t> movingIndex_;
  int mainCameraSearchFrame_ = -1;
  engine::RoutineHandle handTarget_;
};

}  // namespace CorvalleTools::Menus
