/*
 * Holds the curtain's settings, its state and the hooks for its callers. Close and Open take a
 * callback for one run, while OnClosed and OnOpened serve lasting listeners. Both are told at the
 * end of the animation, the callback first.
 */
#pragma once
#include <functional>

#include "CorvalleTools/MenuManager/Curtain/UiFader.h"
#include "engine/core/Event.h"
#include "framework/Seams/Screens.h"

namespace CorvalleTools::Menus {

// The full-screen curtain over level changes: closes (covers and blocks input), hides
// every menu once closed, and opens again when the next level is ready.
class Transitioner : public engine::Behaviour, public CorvalleFramework::Screens::Curtain {
  GM_OBJECT(Transitioner, engine::Behaviour)
 public:
  // ColorFade uses the UiFader and SpriteMask the UiSizeAnimator. The numbers are explicit because
  // _mode is a registered field.
  enum class EMode { ColorFade = 0, SpriteMask = 1 };
  // Seconds between Start and the automatic opening.
  static constexpr float INIT_DELAY = 0.5f;

  EMode _mode = EMode::ColorFade;
  bool _startClosed = true;
  // Has an effect only together with _startClosed.
  bool _autoOpenAtStart = true;
  bool _hideAllMenusOnClosed = true;
  engine::Ref<engine::Sprite> _sprite;
  engine::Color _color = engine::Color::black();
  float _closeDuration = 0.5f;
  engine::AnimationCurve _closeCurve;
  float _openDuration = 0.5f;
  engine::AnimationCurve _openCurve;

  engine::Event<> OnClosed;
  engine::Event<> OnOpened;

  // Null before the first Awake and after the current curtain is destroyed.
  static Transitioner* Instance() { return instance_.get(); }
  static bool Exists() { return instance_.get() != nullptr; }
  // Still false while a first closing runs, and still true while an opening runs.
  bool IsClosed() const override { return isClosed_; }

  void Close(std::function<void()> onEnd) override;
  void Open(std::function<void()> onEnd) override;
  void Closed();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Starting();
  void Opened();
  UiFader* Fader();
  UiSizeAnimator* SizeAnimator();
  engine::CanvasGroup* Group();
  void ActivateModeAnimator();

  static inline engine::Ref<Transitioner> instance_;
  bool isClosed_ = false;
  // Set by Close and Open, and read by Starting after its delay.
  bool calledSinceStart_ = false;
  // Emptied just before it is called, so it runs at most once.
  std::function<void()> onClosed_;
  std::function<void()> onOpened_;
  engine::Ref<UiFader> fader_;
  engine::Ref<UiSizeAnimator> sizeAnimator_;
  engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace CorvalleTools::Menus
