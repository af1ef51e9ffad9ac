/*
 * Sends pointer events straight to game objects with ExecuteEvents, with no screen or raycast, and
 * checks which components react. Whether a click arrives depends on the button's own state and on
 * the CanvasGroup of its parent.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace {

// Counts the events it receives, to compare with the number ExecuteEvents returns.
class DownCounter : public engine::Behaviour, public engine::IPointerDownHandler {
  GM_OBJECT(DownCounter, engine::Behaviour)
 public:
  int downs = 0;
  void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
};
GM_REGISTER(DownCounter, "Tests.DownCounter") {}

TEST(ButtonTest, ClickReachesListenersOnlyWhenInteractable) {
  engine::Engine eng;
  auto* root = engine::GameObject::Create("Canvas");
  auto* group = root->AddComponent<engine::CanvasGroup>();
  auto* go = engine::GameObject::Create("Play", root->transform());
  auto* button = go->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick().Subscribe([&] { ++clicks; });

  // The first case has all three switches on; each of the others turns one off, which alone must
  // stop the click.
  struct Case {
    bool interactable, groupInteractable, enabled;
    int clicks;
  } cases[] = {{true, true, true, 1}, {false, true, true, 0}, {true, false, true, 0}, {true, true, false, 0}};
  for (auto c : cases) {
    // Each case sets all three switches and starts from zero, so none depends on the one before.
    clicks = 0;
    button->SetInteractable(c.interactable);
    group->interactable = c.groupInteractable;
    button->SetEnabled(c.enabled);
    engine::ExecuteEvents::PointerClick(*go, {});
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(ButtonTest, PointerDownReachesEnabledHandlersAndImageFillIsClamped) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Panel");
  auto* image = go->AddComponent<engine::Image>();
  auto* counter = go->AddComponent<DownCounter>();
  // Returns how many handlers were called: the Image on the same object does not count.
  EXPECT_EQ(engine::ExecuteEvents::PointerDown(*go, {}), 1);
  counter->SetEnabled(false);
  EXPECT_EQ(engine::ExecuteEvents::PointerDown(*go, {}), 0);
  // Still 1, so the disabled component was really skipped and not merely left out of the returned
  // number.
  EXPECT_EQ(counter->downs, 1);

  // Values outside 0 to 1 are pulled to the nearer end: 1.5 becomes 1 and -1 becomes 0.
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.f);
  image->SetFillAmount(-1.f);
  EXPECT_EQ(image->fillAmount(), 0.f);
}

}  // namespace
