/*
 * Lets a single shared menu restart the level from a button. Instance finds or creates the menu,
 * the show and hide hooks attach and detach the click handler, and the click runs OnReload, which
 * queues four handlers in a fixed order.
 */
#include "devtools/Tests/TestMenu.h"

#include "CorvalleTools/MenuManager/MenuManager.h"
#include "framework/FrameworkSequence.h"
#include "framework/Handlers/GameLoadHandler.h"
#include "framework/Handlers/LevelLoadedHandler.h"
#include "framework/Handlers/ReadyToPlayHandler.h"
#include "framework/Handlers/StartPlayingHandler.h"

namespace CorvalleTools::Menus {

GM_REGISTER(TestMenu, "Menus.TestMenu") { t.Field("_reloadButton", &TestMenu::_reloadButton); }

TestMenu* TestMenu::Instance() {
  // With no menu manager this stays null, and the next call tries again.
  if (!m_instance && MenuManager::Exists()) m_instance = MenuManager::RegisteredInstance()->CreateManagedMenu<TestMenu>();
  return m_instance.get();
}

void TestMenu::Awake() { m_instance = this; }

void TestMenu::OnShowEnd() {
  // The token is kept so that OnHideStart can remove this same handler.
  if (MenuButton* b = _reloadButton.get()) clicked_ = b->Clicked.Subscribe([this] { OnReload(); });
}

void TestMenu::OnHideStart() {
  if (MenuButton* b = _reloadButton.get()) b->Clicked.Unsubscribe(clicked_);
}

void TestMenu::OnReload() {
  using namespace CorvalleFramework;
  auto chain = FrameworkSequence::Create();
  chain->Next(std::make_shared<GameLoadHandler>(true))
      .Next(std::make_shared<LevelLoadedHandler>())
      .Next(std::make_shared<ReadyToPlayHandler>())
      .Next(std::make_shared<StartPlayingHandler>());
  chain->Start();
  Hide();
}

}  // namespace CorvalleTools::Menus
