/*
 * Checks which menus the manager keeps, creates and drops, depending on their instance mode. At
 * start it registers the persistent menus beneath it; the other modes are made later from
 * registered templates and looked up by type name. A transient menu leaves the registry when its
 * hide ends, while a managed one stays until it is unloaded. Tag queries then run over the
 * registered menus.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/core/Debug.h"
#include "engine/scene/Find.h"

namespace menutest {
namespace {

TEST(MenuManagerTest, PersistentMenusUnderTheManagerRegisterOthersAreDestroyed) {
  MenuWorld w;
  auto* kept = w.AddMenu<RecordingMenu>(EMenuInstanceMode::Persistent);
  w.AddMenu<OtherMenu>(EMenuInstanceMode::Transient);
  w.AddMenu<ThirdMenu>(EMenuInstanceMode::Managed);
  w.Start();
  ASSERT_EQ(w.manager->MenusAsList().size(), 1u);
  EXPECT_EQ(w.manager->Registered("RecordingMenu"), kept);
  EXPECT_EQ(kept->State(), Menu::States::Hidden);
  // Gives objects marked for destruction at the start a frame to go, so the search sees only what
  // remains.
  w.Step(0.f);
  EXPECT_EQ(engine::FindObjectsOfType<RecordingMenu>(true).size(), 1u);
}

TEST(MenuManagerTest, TransientMenusUnloadOnHideManagedOnesThroughHideThenUnload) {
  MenuWorld w;
  w.manager->_defaultTransitionOut = w.fadeOut;
  w.Start();
  // Templates: inactive objects outside the manager.
  auto* transientTemplate = w.AddMenu<OtherMenu>(EMenuInstanceMode::Transient);
  auto* managedTemplate = w.AddMenu<ThirdMenu>(EMenuInstanceMode::Managed);
  for (Menu* t : {static_cast<Menu*>(transientTemplate), static_cast<Menu*>(managedTemplate)}) {
    // Detached and inactive, the templates are no longer among the manager's children and are not
    // shown themselves; only copies of them are.
    t->transform()->SetParent(nullptr);
    t->gameObject()->SetActive(false);
    w.manager->RegisterNewMenuPrefab(*t->gameObject());
  }

  auto* transient = w.manager->LoadMenu<OtherMenu>();
  ASSERT_TRUE(transient);
  EXPECT_NE(transient, transientTemplate);
  EXPECT_EQ(transient->gameObject()->name(), "OtherMenu");
  // A second load finds the registered copy by its type and returns it.
  EXPECT_EQ(w.manager->LoadMenu<OtherMenu>(), transient);  // creates nothing more
  transient->Show();
  transient->Hide();
  // Long enough for the fade-out to end, which is when a transient menu is unregistered.
  w.Step(0.3f);
  EXPECT_EQ(w.manager->Registered("OtherMenu"), nullptr);
  // The registry entry is already gone, but the object itself needs one more step before the
  // search stops finding it.
  w.Step(0.f);
  EXPECT_EQ(engine::FindObjectsOfType<OtherMenu>(true).size(), 1u);  // the template only

  auto* managed = w.manager->CreateManagedMenu<ThirdMenu>();
  ASSERT_TRUE(managed);
  managed->Show();
  managed->Hide();
  w.Step(0.3f);
  EXPECT_EQ(w.manager->Registered("ThirdMenu"), managed);  // a hide keeps a managed menu
  w.manager->HideThenUnload<ThirdMenu>();  // already hidden: unloaded at once
  EXPECT_EQ(w.manager->Registered("ThirdMenu"), nullptr);

  engine::LogCapture cap;
  // No template was registered for this type, so the result is null and an error is logged;
  // callers must check.
  EXPECT_EQ(w.manager->CreateManagedMenu<RecordingMenu>(), nullptr);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "Unable to find prefab for menu RecordingMenu!"));
  w.manager->HideThenUnload<RecordingMenu>();
  EXPECT_TRUE(cap.Contains("Unable to find menu with type RecordingMenu!"));
}

TEST(MenuManagerTest, TagQueriesReadBitPositionsAndEveryTag) {
  MenuWorld w;
  w.manager->_menusTags = {"Default", "Hud", "Popup"};
  auto* hud = w.AddMenu<RecordingMenu>();
  auto* all = w.AddMenu<OtherMenu>();
  auto* none = w.AddMenu<ThirdMenu>();
  // Bit i stands for the tag at position i, so 0b010 is bit 1, Hud. A mask of -1 has all bits set
  // and matches Popup, bit 2, as well; 0 matches nothing.
  hud->Tags = 0b010;
  all->Tags = -1;
  none->Tags = 0;
  w.Start();
  // The result follows the order in which the menus were registered.
  EXPECT_EQ(w.manager->MenusWithTag("Hud"), (std::vector<Menu*>{hud, all}));
  EXPECT_EQ(w.manager->MenusWithTag("Popup"), (std::vector<Menu*>{all}));
  engine::LogCapture cap;
  EXPECT_TRUE(w.manager->MenusWithTag("Nope").empty());
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "Unable to find Nope tag!"));
}

}  // namespace
}  // namespace menutest
