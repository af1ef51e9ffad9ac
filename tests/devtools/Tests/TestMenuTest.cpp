/*
 * Builds a test menu with a body by hand, shows it, triggers a reload and checks both effects of
 * that one call: the menu is hidden and a chain of four framework handlers has been started. The
 * chain is read back through the framework's record of its last sequence.
 */
#include "devtools/Tests/TestMenu.h"

#include <gtest/gtest.h>

#include "framework/FrameworkSequence.h"
#include "framework/Handlers/GameLoadHandler.h"
#include "framework/Handlers/LevelLoadedHandler.h"
#include "framework/Handlers/ReadyToPlayHandler.h"
#include "framework/Handlers/StartPlayingHandler.h"
#include "CorvalleTools/MenuManager/Body.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using CorvalleTools::Menus::TestMenu;

TEST(TestMenuTest, ReloadStartsTheReloadChainAndHidesTheMenuInTheSameCall) {
  engine::Engine eng;
  engine::GameObject* go = engine::CreateUiObject("TestMenu");
  go->AddComponent<engine::Canvas>();
  auto* menu = go->AddComponent<TestMenu>();
  engine::GameObject* b = engine::CreateUiObject("Body", go->transform());
  auto* body = b->AddComponent<CorvalleTools::Menus::Body>();
  body->area = static_cast<engine::RectTransform*>(b->transform());
  body->group = b->AddComponent<engine::CanvasGroup>();
  // The body, with its area and group, is wired before the first step, so the menu is complete
  // when the engine first runs it.
  menu->basics.Body = body;
  eng.Step(0.02);
  EXPECT_EQ(TestMenu::Instance(), menu);
  menu->ShowImmediately();
  // Without this the later check for a hidden menu would also pass for one that was never shown.
  ASSERT_TRUE(menu->IsShownOrAlmost());
  menu->OnReload();
  // No step lies between the reload and this check, so hiding may not wait for a later frame.
  EXPECT_FALSE(menu->IsShownOrAlmost());
  const auto& chain = CorvalleFramework::FrameworkSequence::LastSequence();
  ASSERT_NE(chain, nullptr);
  const auto& handlers = chain->handlers();
  ASSERT_EQ(handlers.size(), 4u);
  // The position in the list is part of the check: the load handler comes first and must carry the
  // forced reload, and the casts give null for a handler of another type.
  auto* load = dynamic_cast<CorvalleFramework::GameLoadHandler*>(handlers[0].get());
  ASSERT_NE(load, nullptr);
  EXPECT_TRUE(load->ForceLevelReload());
  EXPECT_NE(dynamic_cast<CorvalleFramework::LevelLoadedHandler*>(handlers[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<CorvalleFramework::ReadyToPlayHandler*>(handlers[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<CorvalleFramework::StartPlayingHandler*>(handlers[3].get()), nullptr);
}

}  // namespace
