#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/PersistentEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Seams/Screens.h"

namespace CorvalleTools::Menus {

class Body;
class MenuVisibility;
class Transition;

enum class EMenuInstanceMode { Persistent = 0, Transient = 1, Managed = 2 };

// Every screen: shown and hidden at once or through a transition that animates its Body,
// telling its subclass (hooks) and its listeners (events) when showing and hiding start
// and end. A one-shot callback hung on a show runs when the menu starts hiding.
class Menu : public engine::Behaviour, public CorvalleFramework::Screens::Menu {
  GM_OBJECT(Menu, engine::Behaviour)
 public:
  enum class States { NotInit = 0, Hidden = 1, Hide = 2, Shown = 3, Show = 4 };

  struct Basics {
    GM_RECORD(Basics, engine::NoBase)
   public:
    EMenuInstanceMode InstanceMode = EMenuInstanceMode::Persistent;
    engine::Ref<Transition> TransitionIn;
    engine::Ref<Transition> TransitionOut;
    bool ShowAtStart = false;
    engine::Ref<Menus::Body> Body;
    engine::Ref<engine::CanvasGroup> OverrideCanvasGroup;
  };

  // Listener lists bound in the data (then in code); raised only by the menu.
  struct Events {
    GM_RECORD(Events, engine::NoBase)
   public:
    engine::PersistentEvent<> OnShowStart;
    engine::PersistentEvent<> OnShowEnd;
    engine::PersistentEvent<> OnHideStart;
    engine::PersistentEvent<> OnHideEnd;
  };

  int Tags = 0;
  Basics basics;
  Events events;

  // The last part of the class's full name: the registry key and the object's name.
  std::string ID() const;
  static std::string IdOf(const engine::TypeInfo& type);
  States State() const { return state_; }
  bool IsDisplayed() const { return state_ == States::Hide || IsShownOrAlmost(); }
  bool IsShownOrAlmost() const { return state_ == States::Shown || state_ == States::Show; }
  bool IsHiddenOrAlmost() const { return state_ == States::Hidden || state_ == States::Hide; }
  bool InInvisibleList();
  engine::RenderMode RenderMode();
  bool InvisibleMode() const { return invisibleMode_; }
  void SetInvisibleMode(bool value);
  // The choices a tag picker offers for `Tags`: "Nothing" 0, "Everything" -1, "Default" 1,
  // then each name of the registry's tag list (the default list without a registry) with
  // its position plus two.
  static std::vector<std::pair<std::string, int>> GetTagsAndIndex();

  void Show();
  void Show(std::function<void()> onHide) override;
  void Show(std::function<void()> callback, bool closeShownMenus, Transition* transition = nullptr);
  void ShowImmediately(std::function<void()> callback = {}, bool closeShownMenus = false);
  void Hide() override;
  void Hide(std::function<void()> callback, Transition* transition = nullptr);
  void HideImmediately(std::function<void()> callback = {});

  // Called once by the registry when it registers the menu.
  virtual void Initialize();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnShowStart() {}
  virtual void OnShowEnd() {}
  virtual void OnHideStart() {}
  virtual void OnHideEnd() {}

  engine::Canvas* Canvas();
  MenuVisibility* GetMenuVisibility();

 private:
  // The transition a show or hide plays, or none (at once); `given` comes first.
  Transition* ChooseIn(Transition* given);
  Transition* ChooseOut(Transition* given);
  Transition* Usable(Transition* t);
  void Play(Transition& t, std::function<void()> onEnd);
  void BeginShow();
  void BeginHide();
  void EndHide(Transition& out, const std::function<void()>& callback);
  void UnloadIfTransient();
  void GiveUiCamera();
  void StopRunningTransition();

  States state_ = States::NotInit;
  bool invisibleMode_ = false;
  engine::Ref<MenuVisibility> menuVisibility_;
  engine::Ref<engine::Canvas> canvas_;
  std::function<void()> onHide_;
};

}  // namespace CorvalleTools::Menus
