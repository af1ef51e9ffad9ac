#pragma once
// A small world for the menu tests: an engine, a menu manager (optional) with recording
// menus under it, and fade transitions.
#include <string>
#include <vector>

#include "CorvalleTools/MenuManager/Body.h"
#include "CorvalleTools/MenuManager/Menu.h"
#include "CorvalleTools/MenuManager/MenuManager.h"
#include "CorvalleTools/MenuManager/Transitions/Fade.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace menutest {

using Log = std::vector<std::string>;
using CorvalleTools::Menus::EMenuInstanceMode;
using CorvalleTools::Menus::Menu;
using CorvalleTools::Menus::MenuManager;

// Records its hooks and events as "<id> <what>".
class RecordingMenu : public Menu {
  GM_OBJECT(RecordingMenu, Menu)
 public:
  Log* log = nullptr;
  void Wire(Log* l) {
    log = l;
    events.OnShowStart.Subscribe([this] { Put("event show start"); });
    events.OnShowEnd.Subscribe([this] { Put("event show end"); });
    events.OnHideStart.Subscribe([this] { Put("event hide start"); });
    events.OnHideEnd.Subscribe([this] { Put("event hide end"); });
  }
  void Put(const std::string& what) {
    if (log) log->push_back(ID() + " " + what);
  }

 protected:
  void OnShowStart() override { Put("show start"); }
  void OnShowEnd() override { Put("show end"); }
  void OnHideStart() override { Put("hide start"); }
  void OnHideEnd() override { Put("hide end"); }
};

// Distinct classes for distinct registry keys.
class OtherMenu : public RecordingMenu {
  GM_OBJECT(OtherMenu, RecordingMenu)
};
class ThirdMenu : public RecordingMenu {
  GM_OBJECT(ThirdMenu, RecordingMenu)
};

struct MenuWorld {
  engine::Engine eng;
  Log log;
  MenuManager* manager = nullptr;
  engine::GameObject* managerObject = nullptr;
  CorvalleTools::Menus::Fade* fadeIn = nullptr;
  CorvalleTools::Menus::Fade* fadeOut = nullptr;

  explicit MenuWorld(bool withManager = true) {
    fadeIn = engine::Asset::Create<CorvalleTools::Menus::Fade>("FadeIn");
    fadeOut = engine::Asset::Create<CorvalleTools::Menus::Fade>("FadeOut");
    fadeOut->_fromAlpha = 1.f;
    fadeOut->_toAlpha = 0.f;
    if (!withManager) return;
    managerObject = engine::GameObject::Create("MenuManager");
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<MenuManager>();
  }

  // Starts the manager: its creation step registers the menus placed under it.
  void Start() {
    if (managerObject) managerObject->SetActive(true);
    Step(0.f);
  }

  // A menu with a body (an own rect and canvas group), under the manager when there is one.
  template <class T>
  T* AddMenu(EMenuInstanceMode mode = EMenuInstanceMode::Persistent, bool withBody = true) {
    engine::GameObject* go = engine::CreateUiObject("Menu", managerObject ? managerObject->transform() : nullptr);
    go->AddComponent<engine::Canvas>();
    T* menu = go->AddComponent<T>();
    menu->basics.InstanceMode = mode;
    menu->Wire(&log);
    if (withBody) {
      engine::GameObject* b = engine::CreateUiObject("Body", go->transform());
      auto* body = b->AddComponent<CorvalleTools::Menus::Body>();
      body->area = static_cast<engine::RectTransform*>(b->transform());
      body->group = b->AddComponent<engine::CanvasGroup>();
      menu->basics.Body = body;
    }
    return menu;
  }

  static float Alpha(Menu& m) { return m.basics.Body->Group()->alpha; }

  void Step(float seconds, float dt = 0.025f) {
    if (seconds <= 0.f) {
      eng.Step(dt);
      return;
    }
    for (float t = 0.f; t < seconds - 1e-4f; t += dt) eng.Step(dt);
  }
};

}  // namespace menutest
