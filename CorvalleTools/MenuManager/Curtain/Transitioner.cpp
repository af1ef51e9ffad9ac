/*
 * Runs the curtain as one instance that survives scene changes and is offered to the framework
 * through a seam. Close and Open hand the work to the animator that _mode selects. The animator
 * reports back to Closed or Opened, which update the state, run the caller's callback once and
 * then raise the event. Start may set the curtain closed without an animation and open it after a
 * short delay.
 */
#include "CorvalleTools/MenuManager/Curtain/Transitioner.h"

#include "CorvalleTools/MenuManager/MenuManager.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "framework/Seams/Seam.h"

namespace CorvalleTools::Menus {

GM_REGISTER(Transitioner, "CorvalleTools.Menus.Transitioner") {
  t.Field("_mode", &Transitioner::_mode);
  t.Field("_startClosed", &Transitioner::_startClosed);
  t.Field("_autoOpenAtStart", &Transitioner::_autoOpenAtStart);
  t.Field("_hideAllMenusOnClosed", &Transitioner::_hideAllMenusOnClosed);
  t.Field("_sprite", &Transitioner::_sprite);
  t.Field("_color", &Transitioner::_color);
  t.Field("_closeDuration", &Transitioner::_closeDuration);
  t.Field("_closeCurve", &Transitioner::_closeCurve);
  t.Field("_openDuration", &Transitioner::_openDuration);
  t.Field("_openCurve", &Transitioner::_openCurve);
}

namespace {
[[maybe_unused]] const auto provided = CorvalleFramework::Seam::Provide<CorvalleFramework::Screens::Curtain>(
    CorvalleFramework::Screens::Names::Transitioner,
    [] { return static_cast<CorvalleFramework::Screens::Curtain*>(Transitioner::Instance()); });
}  // namespace

UiFader* Transitioner::Fader() {
  if (!fader_) fader_ = gameObject()->GetComponentInChildren<UiFader>(true);
  return fader_.get();
}

UiSizeAnimator* Transitioner::SizeAnimator() {
  if (!sizeAnimator_) sizeAnimator_ = gameObject()->GetComponentInChildren<UiSizeAnimator>(true);
  return sizeAnimator_.get();
}

engine::CanvasGroup* Transitioner::Group() {
  if (!group_) group_ = gameObject()->GetComponent<engine::CanvasGroup>();
  return group_.get();
}

void Transitioner::Awake() {
  instance_ = this;
  engine::Engine::Get().scenes().DontDestroyOnLoad(*gameObject());
}

void Transitioner::OnDestroy() {
  // A newer curtain may have taken the reference in its Awake; destroying the older one must then
  // leave it alone.
  if (instance_.get() == this) instance_.Reset();
}

void Transitioner::Start() { StartRoutine(Starting()); }

engine::Routine Transitioner::Starting() {
  // Sets the closed look directly instead of calling Close, so no menus are hidden, no event is
  // raised and calledSinceStart_ stays false for the check below.
  if (_startClosed) {
    if (engine::CanvasGroup* g = Group()) {
      g->alpha = 1.f;
      g->blocksRaycasts = true;
    }
    ActivateModeAnimator();
    if (_mode == EMode::ColorFade) {
      if (UiFader* f = Fader()) f->CloseInstantly();
    } else if (UiSizeAnimator* s = SizeAnimator()) {
      s->CloseInstantly();
    }
    isClosed_ = true;
  }
  co_await engine::WaitForSeconds(INIT_DELAY);
  // Someone who closed or opened the curtain meanwhile decides what it shows.
  if (_startClosed && _autoOpenAtStart && !calledSinceStart_) Open({});
}

// Leaves only the animator of the current mode active. Open needs this first: an animator switches
// its object off after opening, and on an inactive object it would finish without animating.
void Transitioner::ActivateModeAnimator() {
  UiFader* f = Fader();
  UiSizeAnimator* s = SizeAnimator();
  if (f) f->gameObject()->SetActive(_mode == EMode::ColorFade);
  if (s) s->gameObject()->SetActive(_mode == EMode::SpriteMask);
}

void Transitioner::Close(std::function<void()> onEnd) {
  // Tells Starting that its automatic opening is no longer wanted.
  calledSinceStart_ = true;
  if (engine::CanvasGroup* g = Group()) {
    g->alpha = 1.f;
    // Input is blocked from the start of the closing, not from its end, so nothing can be pressed
    // under a half-closed curtain.
    g->blocksRaycasts = true;
  }
  ActivateModeAnimator();
  // A second Close before the first has ended replaces the stored callback, and the first one is
  // not run.
  onClosed_ = std::move(onEnd);
  // The animation can outlast the curtain, so its end callback checks the reference.
  engine::Ref<Transitioner> self(this);
  auto closed = [self] {
    if (Transitioner* t = self.get()) t->Closed();
  };
  // With no animator for the mode, Closed runs inside this call, so the caller's callback still
  // comes, but before Close returns.
  if (_mode == EMode::ColorFade && Fader()) Fader()->Close(&_closeCurve, closed);
  else if (_mode == EMode::SpriteMask && SizeAnimator()) SizeAnimator()->Close(&_closeCurve, closed);
  else Closed();
}

void Transitioner::Closed() {
  isClosed_ = true;
  // Menus go first, so a screen that the callback shows (the metal counter) stays.
  if (_hideAllMenusOnClosed)
    if (MenuManager* manager = MenuManager::RegisteredInstance()) manager->HideAllMenusImmediately();
  if (auto cb = std::move(onClosed_)) {
    // Emptied before the call, so a callback that calls Close again can store its own without
    // having it wiped afterwards.
    onClosed_ = nullptr;
    cb();
  }
  OnClosed.Raise();
}

void Transitioner::Open(std::function<void()> onEnd) {
  calledSinceStart_ = true;
  engine::Debug::Log("Transition open");
  ActivateModeAnimator();
  onOpened_ = std::move(onEnd);
  engine::Ref<Transitioner> self(this);
  auto opened = [self] {
    if (Transitioner* t = self.get()) t->Opened();
  };
  // Here too a missing animator means that the callback runs before Open returns.
  if (_mode == EMode::ColorFade && Fader()) Fader()->Open(&_openCurve, opened);
  else if (_mode == EMode::SpriteMask && SizeAnimator()) SizeAnimator()->Open(&_openCurve, opened);
  else Opened();
}

void Transitioner::Opened() {
  // The curtain counts as closed for the whole opening and becomes open only here.
  isClosed_ = false;
  if (engine::CanvasGroup* g = Group()) {
    // The group is hidden and input released only at the end, since hiding it earlier would cut
    // the opening animation short.
    g->alpha = 0.f;
    g->blocksRaycasts = false;
  }
  if (auto cb = std::move(onOpened_)) {
    onOpened_ = nullptr;
    cb();
  }
  OnOpened.Raise();
}

}  // namespace CorvalleTools::Menus
