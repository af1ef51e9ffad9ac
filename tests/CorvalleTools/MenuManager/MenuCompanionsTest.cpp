// The registry's accessors and tag sources, the tag picker's choices, the visibility
// marker's menu and the editor-side records with their defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "CorvalleTools/MenuManager/MenuTags.h"
#include "CorvalleTools/MenuManager/MenuVisibility.h"
#include "CorvalleTools/MenuManager/NewCanvasSettings.h"
#include "MenuWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/services/Application.h"

namespace menutest {
namespace {

using CorvalleTools::Menus::MenuTags;
using CorvalleTools::Menus::MenuVisibility;
using CorvalleTools::Menus::NewCanvasSettings;
namespace fs = std::filesystem;

// Points the running engine's project folder at a fresh temporary one, so tooling's tags
// file lands there and never in the repository.
struct TempProject {
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("gm-menu-tags-" + std::to_string(::getpid()));
  explicit TempProject(engine::Engine& eng) {
    // Clears what an earlier run with the same id may have left, since a stale tags file would
    // change which source the tags come from.
    fs::remove_all(root);
    fs::create_directories(root);
    // Only the engine passed in is redirected, so this must come after that engine is built and
    // before tags are read or written.
    eng.assets().SetRoot(root.string());
  }
  ~TempProject() { fs::remove_all(root); }
  fs::path File() const { return root / "CorvalleTools/MenuManager/Tags.txt"; }
};

// A target for listeners wired in data: it adds up the arguments it is called with.
class HookCounter : public engine::Behaviour {
  GM_OBJECT(HookCounter, engine::Behaviour)
 public:
  int count = 0;
  void Add(int n) { count += n; }
};
// Registers the type under the name used in the JSON and exposes Add by name. Without it the
// builder could not resolve the component or the listener's method.
GM_REGISTER(HookCounter, "Tests.MenuHookCounter") { t.Method("Add", &HookCounter::Add); }

TEST(MenuTest, ShowAndHideListenersCanBeWiredInTheData) {
  engine::Engine eng;
  // The listeners reach the counter through its id, 3. The four arguments are different powers of
  // ten, so the digits of the sum tell which events fired and how often: 11 means both show events
  // once, 1111 all four once.
  engine::SceneBuilder builder(eng, engine::Json::parse(R"({"name": "Menu", "components": [
      {"type": "Tests.MenuHookCounter", "id": 3},
      {"type": "CorvalleTools.Menus.Menu", "events": {
        "OnShowStart": [{"target": {"ref": 3}, "method": "Add", "argument": {"int": 1}}],
        "OnShowEnd": [{"target": {"ref": 3}, "method": "Add", "argument": {"int": 10}}],
        "OnHideStart": [{"target": {"ref": 3}, "method": "Add", "argument": {"int": 100}}],
        "OnHideEnd": [{"target": {"ref": 3}, "method": "Add", "argument": {"int": 1000}}]}}]})"),
                               "Templates/Menu.json");
  // Step returns false while work is left, so the roots are taken only when the build is complete.
  while (!builder.Step(100)) {}
  engine::GameObject* go = builder.TakeRoots().front();
  auto* menu = go->GetComponent<Menu>();
  auto* counter = go->GetComponent<HookCounter>();
  menu->Show();  // no transition anywhere: at once
  EXPECT_EQ(counter->count, 11);
  menu->Hide();
  EXPECT_EQ(counter->count, 1111);
  // The builder has handed its roots over, so the test removes the object itself, while the engine
  // is still alive.
  engine::Object::DestroyImmediate(go);
}

TEST(MenuTagsTest, CreateWritesOneTagPerLineAndCreateFromLoadReadsThemBack) {
  engine::Engine eng;
  TempProject w(eng);
  // Relies on the new, empty folder: with a file there the defaults below would not be used.
  EXPECT_FALSE(MenuTags::Exists());
  EXPECT_EQ(MenuTags::SaveMenuTagsPath(), (w.root / "CorvalleTools/MenuManager/Tags.txt").string());

  MenuTags::CreateFromLoad({"Default", "Hud"});  // no file yet: the defaults, written
  ASSERT_TRUE(MenuTags::Exists());
  EXPECT_EQ(MenuTags::Instance()->Tags, (std::vector<std::string>{"Default", "Hud"}));
  std::ifstream in(w.File());
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration. The whole file is taken, so the final line break is checked too.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "Default\nHud\n");

  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // loaded.
  std::ofstream(w.File(), std::ios::trunc) << "Popup\nShop\n";
  // A file that exists wins over the argument, which only serves when there is none.
  MenuTags::CreateFromLoad({"Ignored"});
  EXPECT_EQ(MenuTags::Instance()->Tags, (std::vector<std::string>{"Popup", "Shop"}));
}

TEST(MenuTagsTest, PathTurnsSlashesOnlyForTheMacEditorAndTheIPhonePlayer) {
  struct Case {
    engine::RuntimePlatform platform;
    std::string expected;
  };
  for (const Case& c : {Case{engine::RuntimePlatform::LinuxPlayer, "a/b/c.txt"}, Case{engine::RuntimePlatform::Android, "a/b/c.txt"},
                        Case{engine::RuntimePlatform::OSXEditor, "a\\b\\c.txt"},
                        Case{engine::RuntimePlatform::IPhonePlayer, "a\\b\\c.txt"}}) {
    // A new engine for each platform, so one case's setting does not reach the next.
    engine::Engine eng;
    engine::Application::SetPlatform(c.platform);
    EXPECT_EQ(MenuManager::CheckPathForPlatform("a/b/c.txt"), c.expected);
  }
}

TEST(MenuManagerTest, TagNamesComeFromToolingFirstThenTheRegistryThenTheDefault) {
  MenuWorld w;
  // Must come before tags are created below, as it decides where their file goes.
  TempProject project(w.eng);
  w.Start();
  EXPECT_EQ(w.manager->MenusTags(), MenuManager::DefaultMenusTags);
  // With no tooling file, a list filled in on the registry replaces the default.
  w.manager->_menusTags = {"Hud", "Popup"};
  EXPECT_EQ(w.manager->MenusTags(), (std::vector<std::string>{"Hud", "Popup"}));
  // The registry's own list is still set, so this shows that the file takes precedence over it.
  MenuTags::Create({"Tooling"});
  EXPECT_EQ(w.manager->MenusTags(), std::vector<std::string>{"Tooling"});
}

TEST(MenuManagerTest, MenusAndMenusAsListAreTheRegistryItself) {
  MenuWorld w;
  auto* a = w.AddMenu<RecordingMenu>();
  auto* b = w.AddMenu<OtherMenu>();
  w.Start();
  ASSERT_EQ(w.manager->Menus().size(), 2u);
  // The key is the menu's type name, not the name given to an object by the test.
  EXPECT_EQ(w.manager->Menus().at("RecordingMenu").get(), a);
  EXPECT_EQ(w.manager->Menus().at("OtherMenu").get(), b);
  ASSERT_EQ(w.manager->MenusAsList().size(), 2u);
  // The list keeps the order in which the menus were added, which the map's keys do not tell.
  EXPECT_EQ(w.manager->MenusAsList()[0].get(), a);
  EXPECT_EQ(w.manager->MenusAsList()[1].get(), b);
  // Unloading removes the menu from the map and the list together, before any step has run.
  w.manager->UnloadMenu(a);
  EXPECT_EQ(w.manager->Menus().count("RecordingMenu"), 0u);
  EXPECT_EQ(w.manager->MenusAsList().size(), 1u);
}

TEST(MenuTest, TagPickerListsNothingEverythingDefaultThenTheRegistrysTags) {
  using Choices = std::vector<std::pair<std::string, int>>;
  {
    // No manager here, so the only tag is the fallback named Default. It follows the fixed Default
    // entry, which is why the name appears twice, with 1 and 2. The block ends this world before
    // the next one is built.
    MenuWorld w(false);
    EXPECT_EQ(Menu::GetTagsAndIndex(), (Choices{{"Nothing", 0}, {"Everything", -1}, {"Default", 1}, {"Default", 2}}));
  }
  MenuWorld w;
  // Tags are numbered on from the fixed Default entry: position 0, Hud, gets 2 and position 1,
  // Popup, gets 3. These are running numbers, not bit masks.
  w.manager->_menusTags = {"Hud", "Popup"};
  w.Start();
  EXPECT_EQ(Menu::GetTagsAndIndex(),
            (Choices{{"Nothing", 0}, {"Everything", -1}, {"Default", 1}, {"Hud", 2}, {"Popup", 3}}));
}

TEST(MenuVisibilityTest, FindsTheMenuOnItsObjectOnce) {
  MenuWorld w;
  auto* menu = w.AddMenu<RecordingMenu>();
  auto* visibility = menu->gameObject()->AddComponent<MenuVisibility>();
  EXPECT_EQ(visibility->Menu(), menu);
  // With no menu on the object the marker answers null, so callers have to check.
  auto* lone = engine::GameObject::Create("Lone")->AddComponent<MenuVisibility>();
  EXPECT_EQ(lone->Menu(), nullptr);
}

TEST(NewCanvasSettingsTest, DefaultsForNewMenus) {
  engine::Engine eng;
  auto* s = engine::Asset::Create<NewCanvasSettings>("NewCanvasSettings");
  EXPECT_EQ(s->RenderMode(), engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(s->ScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(s->ScaleFactor(), 1.f);
  EXPECT_EQ(s->ReferenceResolution(), engine::Vector2(946.f, 2048.f));
  EXPECT_EQ(s->ScreenMatchMode(), engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  EXPECT_EQ(s->MatchWidthOrHeight(), 0.75f);
  EXPECT_EQ(s->PhysicalUnit(), NewCanvasSettings::Unit::Points);
  // The number is fixed as well as the name, because data that stores the enum as a number would
  // change its meaning if the order changed.
  EXPECT_EQ(static_cast<int>(s->PhysicalUnit()), 3);
  EXPECT_EQ(s->FallbackScreenDPI(), 96.f);
  EXPECT_EQ(s->DefaultSpriteDPI(), 96.f);
  EXPECT_EQ(s->ReferencePixelsPerUnit(), 100.f);
  EXPECT_STREQ(NewCanvasSettings::DefaultSettingsPath, "Assets/CorvalleTools/MenuManager/Templates/Settings/DefaultSettings.asset");

  // A plain record, made without an asset. Its canvas settings start out null, so a user must fill
  // them in or handle their absence.
  MenuManager::NewMenuSettings m;
  EXPECT_EQ(m.Path, "Assets/_Game/Menus");
  EXPECT_EQ(m.MenuInstanceMode, EMenuInstanceMode::Persistent);
  EXPECT_EQ(m.Layer, 5);
  EXPECT_TRUE(m.CreateSafeArea);
  EXPECT_EQ(m.CanvasSettings.get(), nullptr);
}

TEST(NewCanvasSettingsTest, TheDefaultAssetLoadsWithTheDefaults) {
  engine::EngineConfig config;
  // The root goes into the configuration before the engine is built, so the load below reads the
  // project's real assets and not a temporary folder.
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  engine::Engine eng(config);
  // The load path is relative to the assets root and has no extension, unlike DefaultSettingsPath.
  auto* loaded = eng.assets().Load<NewCanvasSettings>("CorvalleTools/MenuManager/Templates/Settings/DefaultSettings");
  ASSERT_NE(loaded, nullptr);
  // Comparing with a new instance, not with literals, makes the asset and the code's defaults fail
  // here as soon as they drift apart.
  auto* fresh = engine::Asset::Create<NewCanvasSettings>("Fresh");
  EXPECT_EQ(loaded->RenderMode(), fresh->RenderMode());
  EXPECT_EQ(loaded->ScaleMode(), fresh->ScaleMode());
  EXPECT_EQ(loaded->ReferenceResolution(), fresh->ReferenceResolution());
  EXPECT_EQ(loaded->MatchWidthOrHeight(), fresh->MatchWidthOrHeight());
  EXPECT_EQ(loaded->PhysicalUnit(), fresh->PhysicalUnit());
  EXPECT_EQ(loaded->FallbackScreenDPI(), fresh->FallbackScreenDPI());
}

}  // namespace
}  // namespace menutest
