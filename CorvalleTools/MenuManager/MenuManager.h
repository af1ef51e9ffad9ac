#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "CorvalleTools/MenuManager/Menu.h"
#include "CorvalleTools/MenuManager/NewCanvasSettings.h"
#include "CorvalleTools/MenuManager/Transition.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Routine.h"
#include "framework/Seams/Screens.h"

namespace CorvalleTools::Menus {

class ScreenSpaceCamera;

// The one menu registry: templates by class name, registered menus, creation and unloading
// by instance mode, hiding all, one transition routine per menu, sequences, tag queries,
// the invisible mode, and the UI camera with the feedback overlay.
class MenuManager : public CorvalleTools::Core::Singleton<MenuManager>, public CorvalleFramework::Screens::MenuRegistry {
  GM_OBJECT(MenuManager, CorvalleTools::Core::Singleton<MenuManager>)
 public:
  static constexpr const char* CLONE = "(Clone)";
  static constexpr const char* UI_FEEDBACK_NAME = "UiFeedback";
  static inline const std::vector<std::string> DefaultMenusTags = {"Default"};

  bool _persistent = true;
  std::vector<engine::Ref<engine::GameObject>> _menusPrefabs;
  std::vector<engine::Ref<engine::GameObject>> _registeredMenusPrefabs;
  std::vector<std::string> _menusTags;
  engine::Ref<Transition> _defaultTransitionIn;
  engine::Ref<Transition> _defaultTransitionOut;
  bool UseScreenSpaceCamera = false;
  engine::Ref<engine::GameObject> _screenSpaceCameraPrefab;
  engine::Ref<engine::GameObject> _uiFeedbackPrefab;

  engine::Event<Menu&> OnMenuEnabled;
  engine::Event<Menu&> OnMenuDisabled;

  static constexpr const char* DEFAULT_MENUS_PATH = "Assets/_Game/Menus";

  // What editor tooling gives a menu it creates; nothing in the running game reads it.
  struct NewMenuSettings {
    GM_RECORD(NewMenuSettings, engine::NoBase)
   public:
    std::string Path = DEFAULT_MENUS_PATH;
    // A persistent menu is never destroyed. A transient menu is instanciated whenever it is
    // called and is destroyed when hidden. A managed menu is manually instanciated and
    // destroyed via the MenuManager methods.
    EMenuInstanceMode MenuInstanceMode = EMenuInstanceMode::Persistent;
    int Layer = 5;
    bool CreateSafeArea = true;
    engine::Ref<NewCanvasSettings> CanvasSettings;
  };

  static bool Exists() { return RegisteredInstance() != nullptr; }
  // Editor tooling's tags when it has any, else this registry's own, else the default list.
  const std::vector<std::string>& MenusTags() const;
  Transition* DefaultTransitionIn() const { return _defaultTransitionIn.get(); }
  Transition* DefaultTransitionOut() const { return _defaultTransitionOut.get(); }
  const std::map<std::string, engine::Ref<Menu>>& Menus() const { return menusInDictionnary_; }
  const std::vector<engine::Ref<Menu>>& MenusAsList() const { return menusInList_; }
  std::vector<Menu*> DisplayedMenus() const;
  std::vector<Menu*> ShownOrAlmostMenus() const;
  std::vector<Menu*> HiddenOrAlmostMenus() const;
  bool ScreenSpaceIsActive() const { return screenSpaceMenusShowing_ > 0; }
  int ScreenSpaceMenusShowing() const { return screenSpaceMenusShowing_; }
  // The UI camera, created and stacked on demand; none without UseScreenSpaceCamera.
  ScreenSpaceCamera* GetScreenSpaceCamera();
  bool InvisibleMode() const { return invisibleMode_; }
  void SetInvisibleMode(bool value);

  Menu* LoadMenu(const std::string& name);
  Menu* GetMenu(const std::string& name) { return LoadMenu(name); }
  template <class T>
  T* LoadMenu() {
    return dynamic_cast<T*>(LoadMenu(Menu::IdOf(T::StaticType())));
  }
  template <class T>
  T* GetMenu() {
    for (auto& m : menusInList_)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return CreateManagedMenu<T>();
  }
  template <class T>
  T* CreateManagedMenu() {
    return dynamic_cast<T*>(CreateManagedMenu(Menu::IdOf(T::StaticType())));
  }
  Menu* CreateManagedMenu(const std::string& id);
  // The registered menu of that ID, or none.
  Menu* Registered(const std::string& id) const;

  void UnloadMenu(Menu* menu);
  template <class T>
  void UnloadMenu() {
    UnloadMenu(Registered(Menu::IdOf(T::StaticType())));
  }
  void UnloadAllManagedMenus();
  void HideThenUnload(const std::string& id);
  template <class T>
  void HideThenUnload() {
    HideThenUnload(Menu::IdOf(T::StaticType()));
  }

  void HideAllMenusImmediately() override;
  void HideAllMenus(std::function<void()> callback = {});

  void PlayTransition(Menu& menu, engine::Routine routine);
  void StopTransition(Menu& menu);
  // Records of transition routines (benchmarks: they must not grow).
  std::size_t TransitionRecords() const { return transitioners_.size(); }

  void ClearMenusSequence() { sequence_.clear(); }
  void AddInSequence(Menu* menu);
  template <class T>
  void AddInSequence() {
    AddInSequenceById(Menu::IdOf(T::StaticType()));
  }
  void AddInSequenceById(const std::string& id);
  void PlayMenusSequence();

  std::vector<Menu*> MenusWithTag(const std::string& tag) const;
  std::vector<Menu*> MenusWithTag(const std::vector<std::string>& tags) const;

  void MenuWasEnabled(Menu& menu);
  void MenuWasDisabled(Menu& menu);
  void OnFeedbackAdded();
  void OnFeedbackRemoved();

  void RegisterNewMenuPrefab(engine::GameObject& prefab);
  void LogMenuPrefabs(bool addRegistered = false) const;
  static std::string CheckPathForPlatform(const std::string& path);

  void Awake() override;
  void OnDestroy() override;

 private:
  void RegisterMenu(Menu& menu);
  engine::GameObject* GetMenuPrefab(const std::string& name) const;
  Menu* CreateFrom(engine::GameObject& prefab, const std::string& id);
  void CreateFeedbackOverlay();
  void StackScreenSpaceCamera();
  void CountScreenSpace(int delta);
  std::vector<Menu*> Where(bool (Menu::*test)() const) const;

  std::map<std::string, engine::Ref<engine::GameObject>> menusPrefabsDictionary_;
  std::map<std::string, engine::Ref<Menu>> menusInDictionnary_;
  std::vector<engine::Ref<Menu>> menusInList_;
  std::unordered_map<std::uint64_t, engine::RoutineHandle> transitioners_;
  std::vector<engine::Ref<Menu>> sequence_;
  int screenSpaceMenusShowing_ = 0;
  bool invisibleMode_ = false;
  engine::Ref<ScreenSpaceCamera> screenSpaceCamera_;
  engine::Ref<engine::Camera> stackedIn_;
  engine::Ref<engine::GameObject> feedback_;
};

}  // namespace CorvalleTools::Menus
