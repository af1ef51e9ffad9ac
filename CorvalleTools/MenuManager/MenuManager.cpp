#include "CorvalleTools/MenuManager/MenuManager.h"

#include <algorithm>

#include "CorvalleTools/MenuManager/FeedbackOverlay.h"
#include "CorvalleTools/MenuManager/MenuTags.h"
#include "CorvalleTools/MenuManager/ScreenSpaceCamera.h"
#include "CorvalleTools/MenuManager/Utils/MasksUtility.h"
#include "engine/core/Debug.h"
#include "engine/scene/Find.h"
#include "engine/services/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/Seams/Seam.h"

namespace CorvalleTools::Menus {

using CorvalleTools::Core::SingletonAttribute;

GM_REGISTER(MenuManager, "CorvalleTools.Menus.MenuManager") {
  t.Attr(SingletonAttribute::kName,
         SingletonAttribute(SingletonAttribute::KeepAcrossLoadsMode::Enable, SingletonAttribute::MultipleInstanceMode::Replace,
                            SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::WholeObject)
             .ToJson());
  t.Field("_persistent", &MenuManager::_persistent);
  t.Field("_menusPrefabs", &MenuManager::_menusPrefabs);
  t.Field("_menusTags", &MenuManager::_menusTags);
  t.Field("_defaultTransitionIn", &MenuManager::_defaultTransitionIn);
  t.Field("_defaultTransitionOut", &MenuManager::_defaultTransitionOut);
  t.Field("UseScreenSpaceCamera", &MenuManager::UseScreenSpaceCamera);
  t.Field("_screenSpaceCameraPrefab", &MenuManager::_screenSpaceCameraPrefab);
  t.Field("_uiFeedbackPrefab", &MenuManager::_uiFeedbackPrefab);
}

GM_REGISTER(MenuManager::NewMenuSettings, "CorvalleTools.Menus.MenuManager.NewMenuSettings") {
  t.Field("Path", &MenuManager::NewMenuSettings::Path);
  t.Field("MenuInstanceMode", &MenuManager::NewMenuSettings::MenuInstanceMode);
  t.Field("Layer", &MenuManager::NewMenuSettings::Layer);
  t.Field("CreateSafeArea", &MenuManager::NewMenuSettings::CreateSafeArea);
  t.Field("CanvasSettings", &MenuManager::NewMenuSettings::CanvasSettings);
}

namespace {

[[maybe_unused]] const auto provided = CorvalleFramework::Seam::Provide<CorvalleFramework::Screens::MenuRegistry>(
    CorvalleFramework::Screens::Names::MenuManager,
    [] { return static_cast<CorvalleFramework::Screens::MenuRegistry*>(MenuManager::RegisteredInstance()); });

// Keyed by the menu's object identity.
std::uint64_t Key(const Menu& menu) { return (std::uint64_t{menu.id().index} << 32) | menu.id().generation; }

bool UsesUiCamera(Menu& menu) { return menu.RenderMode() == engine::RenderMode::ScreenSpaceCamera; }

// Lists change while menus hide (transient ones unload): walk a copy.
std::vector<engine::Ref<Menu>> Snapshot(const std::vector<engine::Ref<Menu>>& list) { return list; }

}  // namespace

void MenuManager::Awake() {
  Singleton::Awake();
  if (RegisteredInstance() != this) return;
  for (auto& prefab : _menusPrefabs) {
    engine::GameObject* go = prefab.get();
    if (!go) continue;
    if (Menu* menu = go->GetComponent<Menu>()) menusPrefabsDictionary_[menu->ID()] = prefab;
  }
  for (Menu* menu : gameObject()->GetComponentsInChildren<Menu>(true)) {
    if (menu->basics.InstanceMode == EMenuInstanceMode::Persistent) RegisterMenu(*menu);
    else engine::Object::Destroy(menu->gameObject());
  }
  if (UseScreenSpaceCamera) CreateFeedbackOverlay();
  if (!_persistent) {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    if (gameObject()->scene() != &scenes.activeScene()) scenes.MoveGameObjectToScene(*gameObject(), scenes.activeScene());
  }
  LogMenuPrefabs(false);
}

void MenuManager::OnDestroy() {
  for (auto& [id, handle] : transitioners_) StopRoutine(handle);
  transitioners_.clear();
  Singleton::OnDestroy();
}

void MenuManager::CreateFeedbackOverlay() {
  engine::GameObject* prefab = _uiFeedbackPrefab.get();
  if (!prefab) return;
  engine::GameObject* go = engine::Instantiate(*prefab, transform());
  go->SetName(UI_FEEDBACK_NAME);
  feedback_ = go;
  for (auto& c : go->components()) {
    if (auto* overlay = dynamic_cast<FeedbackOverlay*>(c.get())) {
      // The overlay may report its last objects while the manager goes too.
      engine::Ref<MenuManager> self(this);
      overlay->FeedbackAddedEvent().Subscribe([self] {
        if (self) self->OnFeedbackAdded();
      });
      overlay->FeedbackRemovedEvent().Subscribe([self] {
        if (self) self->OnFeedbackRemoved();
      });
      overlay->Initialize(GetScreenSpaceCamera());
      return;
    }
  }
  // The overlay's component may come later; the UI camera is made here all the same.
  GetScreenSpaceCamera();
}

void MenuManager::RegisterMenu(Menu& menu) {
  const std::string id = menu.ID();
  menusInDictionnary_[id] = &menu;
  menusInList_.push_back(&menu);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(menu.transform())) rt->SetAnchoredPosition({0.f, 0.f});
  menu.Initialize();
}

Menu* MenuManager::Registered(const std::string& id) const {
  auto it = menusInDictionnary_.find(id);
  return it == menusInDictionnary_.end() ? nullptr : it->second.get();
}

engine::GameObject* MenuManager::GetMenuPrefab(const std::string& name) const {
  if (auto it = menusPrefabsDictionary_.find(name); it != menusPrefabsDictionary_.end() && it->second)
    return it->second.get();
  for (const auto* list : {&_menusPrefabs, &_registeredMenusPrefabs})
    for (auto& prefab : *list) {
      engine::GameObject* go = prefab.get();
      Menu* menu = go ? go->GetComponent<Menu>() : nullptr;
      if (menu && menu->ID() == name) return go;
    }
  return nullptr;
}

Menu* MenuManager::CreateFrom(engine::GameObject& prefab, const std::string& id) {
  engine::GameObject* go = engine::Instantiate(prefab, transform());
  Menu* menu = go->GetComponent<Menu>();
  go->SetName(id);
  if (menu) RegisterMenu(*menu);
  return menu;
}

Menu* MenuManager::LoadMenu(const std::string& name) {
  if (Menu* menu = Registered(name)) return menu;
  if (engine::GameObject* prefab = GetMenuPrefab(name)) return CreateFrom(*prefab, name);
  engine::Debug::LogError("Unable to find prefab to instantiate " + name + "!");
  return nullptr;
}

Menu* MenuManager::CreateManagedMenu(const std::string& id) {
  if (Menu* menu = Registered(id)) {
    if (menu->basics.InstanceMode != EMenuInstanceMode::Persistent)
      engine::Debug::Log("Did not create " + id + " as it was already instantiated!");
    return menu;
  }
  if (engine::GameObject* prefab = GetMenuPrefab(id)) return CreateFrom(*prefab, id);
  engine::Debug::LogError("Unable to find prefab for menu " + id + "!");
  return nullptr;
}

void MenuManager::UnloadMenu(Menu* menu) {
  if (!menu) return;
  auto it = menusInDictionnary_.find(menu->ID());
  if (it == menusInDictionnary_.end() || it->second.get() != menu) return;
  menusInDictionnary_.erase(it);
  std::erase_if(menusInList_, [menu](const engine::Ref<Menu>& m) { return m.get() == menu || !m; });
  StopTransition(*menu);
  engine::Object::Destroy(menu->gameObject());
}

void MenuManager::UnloadAllManagedMenus() {
  for (auto& ref : Snapshot(menusInList_))
    if (Menu* m = ref.get(); m && m->basics.InstanceMode == EMenuInstanceMode::Managed) UnloadMenu(m);
}

void MenuManager::HideThenUnload(const std::string& id) {
  Menu* menu = Registered(id);
  if (!menu) {
    engine::Debug::Log("Unable to find menu with type " + id + "!");
    return;
  }
  switch (menu->basics.InstanceMode) {
    case EMenuInstanceMode::Transient: menu->Hide(); break;
    case EMenuInstanceMode::Managed: {
      engine::Ref<Menu> ref(menu);
      menu->Hide([this, ref] { UnloadMenu(ref.get()); });
      break;
    }
    case EMenuInstanceMode::Persistent:
      menu->Hide();
      engine::Debug::Log("Unable to unload " + id + " as it is in persistent mode!");
      break;
  }
}

const std::vector<std::string>& MenuManager::MenusTags() const {
  if (MenuTags::Exists()) return MenuTags::Instance()->Tags;
  return _menusTags.empty() ? DefaultMenusTags : _menusTags;
}

std::vector<Menu*> MenuManager::Where(bool (Menu::*test)() const) const {
  std::vector<Menu*> out;
  for (auto& ref : menusInList_)
    if (Menu* m = ref.get(); m && (m->*test)()) out.push_back(m);
  return out;
}

std::vector<Menu*> MenuManager::DisplayedMenus() const { return Where(&Menu::IsDisplayed); }
std::vector<Menu*> MenuManager::ShownOrAlmostMenus() const { return Where(&Menu::IsShownOrAlmost); }
std::vector<Menu*> MenuManager::HiddenOrAlmostMenus() const { return Where(&Menu::IsHiddenOrAlmost); }

void MenuManager::HideAllMenusImmediately() {
  for (auto& ref : Snapshot(menusInList_))
    if (Menu* m = ref.get(); m && m->IsShownOrAlmost()) m->HideImmediately();
}

void MenuManager::HideAllMenus(std::function<void()> callback) {
  std::vector<engine::Ref<Menu>> shown;
  for (auto& ref : menusInList_)
    if (Menu* m = ref.get(); m && m->IsShownOrAlmost()) shown.push_back(ref);
  if (shown.empty()) {
    if (callback) callback();
    return;
  }
  struct Countdown {
    std::size_t left;
    std::function<void()> callback;
  };
  auto countdown = std::make_shared<Countdown>(Countdown{shown.size(), std::move(callback)});
  for (auto& ref : shown) {
    if (Menu* m = ref.get()) m->Hide([countdown] {
      if (countdown->left == 0 || --countdown->left > 0) return;
      if (auto cb = std::move(countdown->callback)) {
        countdown->callback = nullptr;
        cb();
      }
    });
  }
}

void MenuManager::PlayTransition(Menu& menu, engine::Routine routine) {
  StopTransition(menu);
  engine::RoutineHandle handle = StartRoutine(std::move(routine));
  // A routine that ended in its first step leaves nothing to stop.
  if (handle.IsRunning()) transitioners_[Key(menu)] = handle;
}

void MenuManager::StopTransition(Menu& menu) {
  auto it = transitioners_.find(Key(menu));
  if (it == transitioners_.end()) return;
  engine::RoutineHandle handle = it->second;
  transitioners_.erase(it);
  StopRoutine(handle);
}

void MenuManager::AddInSequence(Menu* menu) {
  if (menu) sequence_.push_back(menu);
}

void MenuManager::AddInSequenceById(const std::string& id) {
  if (Menu* menu = Registered(id)) sequence_.push_back(menu);
  else engine::Debug::Log("Unable to find menu named " + id + "!");
}

void MenuManager::PlayMenusSequence() {
  std::erase_if(sequence_, [](const engine::Ref<Menu>& m) { return !m; });
  if (sequence_.empty()) return;
  Menu* first = sequence_.front().get();
  const bool more = sequence_.size() >= 2;
  sequence_.erase(sequence_.begin());
  if (more) first->Show([this] { PlayMenusSequence(); });
  else first->Show();
}

std::vector<Menu*> MenuManager::MenusWithTag(const std::string& tag) const {
  return MenusWithTag(std::vector<std::string>{tag});
}

std::vector<Menu*> MenuManager::MenusWithTag(const std::vector<std::string>& tags) const {
  std::vector<int> bits;
  for (std::size_t p = 0; p < _menusTags.size(); ++p)
    if (std::find(tags.begin(), tags.end(), _menusTags[p]) != tags.end()) bits.push_back(static_cast<int>(p) + 1);
  if (bits.empty()) {
    if (tags.size() == 1) {
      engine::Debug::LogError("Unable to find " + tags.front() + " tag!");
    } else {
      std::string names;
      for (auto& t : tags) names += (names.empty() ? "" : ", ") + t;
      engine::Debug::LogError("Unable to find " + names + " tags!");
    }
    return {};
  }
  std::vector<Menu*> out;
  for (auto& ref : menusInList_) {
    Menu* m = ref.get();
    if (!m) continue;
    bool match = m->Tags == -1;
    if (!match && m->Tags > 0)
      for (int index : MasksUtility::MaskIndexes(m->Tags))
        match |= std::find(bits.begin(), bits.end(), index) != bits.end();
    if (match) out.push_back(m);
  }
  return out;
}

void MenuManager::SetInvisibleMode(bool value) {
  if (value == invisibleMode_) return;
  invisibleMode_ = value;
  for (auto& ref : menusInList_)
    if (Menu* m = ref.get(); m && m->InInvisibleList()) m->SetInvisibleMode(value);
}

ScreenSpaceCamera* MenuManager::GetScreenSpaceCamera() {
  if (!UseScreenSpaceCamera) return nullptr;
  if (!screenSpaceCamera_) {
    if (ScreenSpaceCamera::Exists()) {
      screenSpaceCamera_ = ScreenSpaceCamera::Instance();
    } else if (engine::GameObject* prefab = _screenSpaceCameraPrefab.get()) {
      engine::GameObject* go = engine::Instantiate(*prefab);
      std::string name = go->name();
      if (name.ends_with(CLONE)) name.erase(name.size() - std::string(CLONE).size());
      go->SetName(name);
      screenSpaceCamera_ = go->GetComponent<ScreenSpaceCamera>();
      if (ScreenSpaceCamera* c = screenSpaceCamera_.get(); c && c->GetCamera())
        c->GetCamera()->SetEnabled(screenSpaceMenusShowing_ > 0);
    }
  }
  if (!stackedIn_) StackScreenSpaceCamera();
  return screenSpaceCamera_.get();
}

void MenuManager::StackScreenSpaceCamera() {
  ScreenSpaceCamera* ui = screenSpaceCamera_.get();
  engine::Camera* uiCamera = ui ? ui->GetCamera() : nullptr;
  if (!uiCamera) return;
  engine::Camera* base = engine::Camera::main();
  if (!base) {
    for (engine::Camera* c : engine::FindObjectsOfType<engine::Camera>())
      if (c != uiCamera && c->renderType == engine::CameraRenderType::Base) {
        base = c;
        break;
      }
  }
  if (!base || base == uiCamera || base->renderType != engine::CameraRenderType::Base) return;
  ui->SetOverlay();
  if (std::find(base->stack.begin(), base->stack.end(), uiCamera) == base->stack.end()) base->AddToStack(*uiCamera);
  stackedIn_ = base;
}

void MenuManager::CountScreenSpace(int delta) {
  screenSpaceMenusShowing_ = std::max(0, screenSpaceMenusShowing_ + delta);
  if (ScreenSpaceCamera* c = screenSpaceCamera_.get(); c && c->GetCamera())
    c->GetCamera()->SetEnabled(screenSpaceMenusShowing_ > 0);
}

void MenuManager::MenuWasEnabled(Menu& menu) {
  if (UsesUiCamera(menu)) CountScreenSpace(+1);
  OnMenuEnabled.Raise(menu);
}

void MenuManager::MenuWasDisabled(Menu& menu) {
  if (UsesUiCamera(menu)) CountScreenSpace(-1);
  OnMenuDisabled.Raise(menu);
}

void MenuManager::OnFeedbackAdded() { CountScreenSpace(+1); }
void MenuManager::OnFeedbackRemoved() { CountScreenSpace(-1); }

void MenuManager::RegisterNewMenuPrefab(engine::GameObject& prefab) {
  auto has = [&](const std::vector<engine::Ref<engine::GameObject>>& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == &prefab; });
  };
  if (has(_menusPrefabs) || has(_registeredMenusPrefabs)) {
    engine::Debug::Log("New menu prefab " + prefab.name() + " is already registered!");
    return;
  }
  _registeredMenusPrefabs.push_back(&prefab);
  engine::Debug::Log("New menu prefab " + prefab.name() + " registered successfully!");
}

namespace {
std::string NameList(const std::vector<engine::Ref<engine::GameObject>>& list) {
  std::string out;
  for (auto& r : list)
    if (r) out += " " + r->name() + ",";
  if (out.empty()) return " None";
  out.pop_back();
  return out;
}
}  // namespace

void MenuManager::LogMenuPrefabs(bool addRegistered) const {
  engine::Debug::Log("MenuManager uses menus :" + NameList(_menusPrefabs));
  if (addRegistered) engine::Debug::Log("Registered Menu prefabs :" + NameList(_registeredMenusPrefabs));
}

std::string MenuManager::CheckPathForPlatform(const std::string& path) {
  const engine::RuntimePlatform platform = engine::Application::platform();
  if (platform != engine::RuntimePlatform::OSXEditor && platform != engine::RuntimePlatform::IPhonePlayer) return path;
  std::string out = path;
  std::replace(out.begin(), out.end(), '/', '\\');
  return out;
}

}  // namespace CorvalleTools::Menus
