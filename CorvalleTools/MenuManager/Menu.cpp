#include "CorvalleTools/MenuManager/Menu.h"

#include "CorvalleTools/MenuManager/Body.h"
#include "CorvalleTools/MenuManager/MenuManager.h"
#include "CorvalleTools/MenuManager/MenuVisibility.h"
#include "CorvalleTools/MenuManager/ScreenSpaceCamera.h"
#include "CorvalleTools/MenuManager/Transition.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"

namespace CorvalleTools::Menus {

GM_REGISTER(Menu::Basics, "CorvalleTools.Menus.Menu.Basics") {
  t.Field("InstanceMode", &Menu::Basics::InstanceMode);
  t.Field("TransitionIn", &Menu::Basics::TransitionIn);
  t.Field("TransitionOut", &Menu::Basics::TransitionOut);
  t.Field("ShowAtStart", &Menu::Basics::ShowAtStart);
  t.Field("Body", &Menu::Basics::Body);
  t.Field("OverrideCanvasGroup", &Menu::Basics::OverrideCanvasGroup);
}

GM_REGISTER(Menu::Events, "CorvalleTools.Menus.Menu.Events") {
  t.Field("OnShowStart", &Menu::Events::OnShowStart);
  t.Field("OnShowEnd", &Menu::Events::OnShowEnd);
  t.Field("OnHideStart", &Menu::Events::OnHideStart);
  t.Field("OnHideEnd", &Menu::Events::OnHideEnd);
}

GM_REGISTER(Menu, "CorvalleTools.Menus.Menu") {
  t.Field("Tags", &Menu::Tags);
  t.Field("basics", &Menu::basics);
  t.Field("events", &Menu::events);
}

namespace {
MenuManager* Manager() { return MenuManager::RegisteredInstance(); }
}  // namespace

std::string Menu::IdOf(const engine::TypeInfo& type) {
  const std::string& full = type.fullName;
  const auto dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

std::string Menu::ID() const { return IdOf(GetType()); }

MenuVisibility* Menu::GetMenuVisibility() {
  if (!menuVisibility_) menuVisibility_ = gameObject()->GetComponent<MenuVisibility>();
  return menuVisibility_.get();
}

bool Menu::InInvisibleList() {
  MenuVisibility* v = GetMenuVisibility();
  return v && v->InInvisibleList;
}

engine::Canvas* Menu::Canvas() {
  if (!canvas_) canvas_ = gameObject()->GetComponent<engine::Canvas>();
  return canvas_.get();
}

engine::RenderMode Menu::RenderMode() {
  engine::Canvas* c = Canvas();
  return c ? c->renderMode : engine::RenderMode::ScreenSpaceOverlay;
}

std::vector<std::pair<std::string, int>> Menu::GetTagsAndIndex() {
  std::vector<std::pair<std::string, int>> out{{"Nothing", 0}, {"Everything", -1}, {"Default", 1}};
  const MenuManager* manager = Manager();
  const std::vector<std::string>& names = manager ? manager->MenusTags() : MenuManager::DefaultMenusTags;
  for (std::size_t p = 0; p < names.size(); ++p) out.emplace_back(names[p], static_cast<int>(p) + 2);
  return out;
}

void Menu::SetInvisibleMode(bool value) {
  invisibleMode_ = value;
  if (engine::CanvasGroup* g = basics.OverrideCanvasGroup.get()) g->alpha = value ? 0.f : 1.f;
}

Transition* Menu::Usable(Transition* t) {
  if (!t) return nullptr;
  if (t->NeedsBody() && !basics.Body) {
    engine::Debug::LogError("[MenuManager] " + ID() + " has no Body for its transition: shown and hidden at once");
    return nullptr;
  }
  if (!Manager()) {
    engine::Debug::LogWarning("[MenuManager] No menu manager: " + ID() + " shown and hidden at once");
    return nullptr;
  }
  return t;
}

Transition* Menu::ChooseIn(Transition* given) {
  Transition* t = given ? given : basics.TransitionIn.get();
  if (!t && Manager()) t = Manager()->DefaultTransitionIn();
  return Usable(t);
}

Transition* Menu::ChooseOut(Transition* given) {
  Transition* t = given ? given : basics.TransitionOut.get();
  if (!t && Manager()) t = Manager()->DefaultTransitionOut();
  return Usable(t);
}

void Menu::Play(Transition& t, std::function<void()> onEnd) { t.Play(*this, std::move(onEnd)); }

void Menu::BeginShow() {
  state_ = States::Show;
  gameObject()->SetActive(true);
  OnShowStart();
  events.OnShowStart.Raise();
}

void Menu::BeginHide() {
  state_ = States::Hide;
  if (auto h = std::move(onHide_)) {
    onHide_ = nullptr;
    h();
  }
  OnHideStart();
  events.OnHideStart.Raise();
}

void Menu::Show() {
  if (IsShownOrAlmost()) return;
  Transition* t = ChooseIn(nullptr);
  if (!t) {
    ShowImmediately();
    return;
  }
  BeginShow();
  engine::Ref<Menu> self(this);
  Play(*t, [self] {
    Menu* m = self.get();
    if (!m) return;
    m->state_ = States::Shown;
    m->OnShowEnd();
    m->events.OnShowEnd.Raise();
  });
}

void Menu::Show(std::function<void()> onHide) {
  if (IsShownOrAlmost()) return;
  onHide_ = std::move(onHide);
  Show();
}

void Menu::Show(std::function<void()> callback, bool closeShownMenus, Transition* transition) {
  if (closeShownMenus && Manager()) Manager()->HideAllMenus();
  if (state_ == States::Show) return;
  if (state_ == States::Shown) {
    if (callback) callback();
    return;
  }
  Transition* t = ChooseIn(transition);
  if (!t) {
    ShowImmediately(std::move(callback));
    return;
  }
  BeginShow();
  engine::Ref<Menu> self(this);
  Play(*t, [self, callback = std::move(callback)] {
    Menu* m = self.get();
    if (!m) return;
    m->state_ = States::Shown;
    if (callback) callback();
    m->OnShowEnd();
    m->events.OnShowEnd.Raise();
  });
}

void Menu::StopRunningTransition() {
  if (MenuManager* manager = Manager()) manager->StopTransition(*this);
}

void Menu::ShowImmediately(std::function<void()> callback, bool closeShownMenus) {
  if (closeShownMenus && Manager()) Manager()->HideAllMenusImmediately();
  // A running hide would otherwise end later and hide the menu shown now.
  StopRunningTransition();
  state_ = States::Shown;
  gameObject()->SetActive(true);
  OnShowStart();
  events.OnShowStart.Raise();
  if (callback) callback();
  OnShowEnd();
  events.OnShowEnd.Raise();
}

void Menu::Hide() {
  if (IsHiddenOrAlmost()) return;
  Transition* t = ChooseOut(nullptr);
  if (!t) {
    HideImmediately();
    return;
  }
  BeginHide();
  engine::Ref<Menu> self(this);
  engine::Ref<Transition> out(t);
  Play(*t, [self, out] {
    if (Menu* m = self.get(); m && out) m->EndHide(*out, {});
  });
}

void Menu::Hide(std::function<void()> callback, Transition* transition) {
  if (state_ == States::Hide) return;
  if (state_ == States::Hidden) {
    if (callback) callback();
    return;
  }
  Transition* t = ChooseOut(transition);
  if (!t) {
    HideImmediately(std::move(callback));
    return;
  }
  BeginHide();
  engine::Ref<Menu> self(this);
  engine::Ref<Transition> out(t);
  Play(*t, [self, out, callback = std::move(callback)] {
    if (Menu* m = self.get(); m && out) m->EndHide(*out, callback);
  });
}

void Menu::EndHide(Transition& out, const std::function<void()>& callback) {
  state_ = States::Hidden;
  gameObject()->SetActive(false);
  out.SetToFrom(*this);
  OnHideEnd();
  events.OnHideEnd.Raise();
  if (callback) callback();
  UnloadIfTransient();
}

void Menu::HideImmediately(std::function<void()> callback) {
  StopRunningTransition();
  state_ = States::Hidden;
  gameObject()->SetActive(false);
  if (auto h = std::move(onHide_)) {
    onHide_ = nullptr;
    h();
  }
  OnHideStart();
  events.OnHideStart.Raise();
  OnHideEnd();
  events.OnHideEnd.Raise();
  if (callback) callback();
  UnloadIfTransient();
}

void Menu::UnloadIfTransient() {
  if (basics.InstanceMode != EMenuInstanceMode::Transient) return;
  if (MenuManager* manager = Manager()) {
    manager->UnloadMenu(this);
    return;
  }
  engine::Debug::LogWarning("[MenuManager] No menu manager: transient " + ID() + " destroyed at once");
  engine::Object::Destroy(gameObject());
}

void Menu::GiveUiCamera() {
  MenuManager* manager = Manager();
  engine::Canvas* canvas = Canvas();
  if (!manager || !manager->UseScreenSpaceCamera || !canvas || canvas->worldCamera) return;
  if (ScreenSpaceCamera* camera = manager->GetScreenSpaceCamera()) canvas->worldCamera = camera->GetCamera();
}

void Menu::Initialize() {
  if (engine::Canvas* c = Canvas())
    c->additionalShaderChannels =
        engine::kShaderChannelTexCoord1 | engine::kShaderChannelTexCoord2 | engine::kShaderChannelTexCoord3;
  GiveUiCamera();
  if (basics.ShowAtStart) {
    ShowImmediately();
  } else {
    state_ = States::Hidden;
    gameObject()->SetActive(false);
  }
}

void Menu::OnEnable() {
  if (MenuManager* manager = Manager()) {
    GiveUiCamera();
    manager->MenuWasEnabled(*this);
  }
}

void Menu::OnDisable() {
  if (MenuManager* manager = Manager()) manager->MenuWasDisabled(*this);
}

}  // namespace CorvalleTools::Menus
