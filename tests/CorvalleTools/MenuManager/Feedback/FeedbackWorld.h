/*
 * Assembles the templates and data in code, then makes the overlay either by copying its template
 * or by letting a MenuManager bring it up. Both paths end with the same overlay pointer, event
 * counters and one first frame, so a test can use either in the same way. Time moves only when a
 * test calls Step, and the difference between the two counters tells how many feedbacks are alive.
 */
#pragma once
// A small world for the feedback overlay's tests: an engine, the overlay (with its pool, its
// point placeholder and hand target) and templates of a pop-up, a collect icon and the hand.
#include "CorvalleTools/MenuManager/Feedback/UiCollectObject.h"
#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"
#include "CorvalleTools/MenuManager/Feedback/UiFeedbackObject.h"
#include "CorvalleTools/MenuManager/Feedback/UiTutorialHand.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "CorvalleTools/MenuManager/MenuManager.h"
#include "CorvalleTools/MenuManager/ScreenSpaceCamera.h"
#include "CorvalleTools/MenuManager/Utils/UiPool.h"
#include "engine/scene/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace feedbacktest {

using namespace CorvalleTools::Menus;

struct FeedbackWorld {
  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the other members.
  engine::Engine eng;
  engine::GameObject* templates = nullptr;
  engine::GameObject* popUpTemplate = nullptr;
  engine::GameObject* iconTemplate = nullptr;
  engine::GameObject* handTemplate = nullptr;
  UiFeedbackData* popUpData = nullptr;
  UiCollectData* collectData = nullptr;
  UiFeedback* overlay = nullptr;
  engine::GameObject* overlayTemplate = nullptr;
  engine::GameObject* managerObject = nullptr;
  MenuManager* manager = nullptr;
  int added = 0, removed = 0;

  // With a manager, the overlay and the screen-space camera come from the manager's prefabs;
  // without one, the overlay stands alone and the manager pointers stay null.
  explicit FeedbackWorld(bool withManager = false) {
    // Templates stay under an inactive parent: copies come out active.
    templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    popUpTemplate = engine::CreateUiObject("PopUp", templates->transform());
    popUpTemplate->AddComponent<engine::CanvasGroup>();
    popUpTemplate->AddComponent<engine::Text>();
    popUpTemplate->AddComponent<UiFeedbackObject>();
    iconTemplate = engine::CreateUiObject("MetalIcon", templates->transform());
    iconTemplate->AddComponent<engine::Image>();
    iconTemplate->AddComponent<UiCollectObject>();
    handTemplate = engine::CreateUiObject("Hand", templates->transform());
    handTemplate->AddComponent<engine::CanvasGroup>();
    handTemplate->AddComponent<engine::Animator>();
    handTemplate->AddComponent<UiTutorialHand>()->_animator = handTemplate->GetComponent<engine::Animator>();

    popUpData = engine::Asset::Create<UiFeedbackData>("PlusN");
    popUpData->Template = popUpTemplate;
    popUpData->Velocity = {0.f, 100.f};
    // 8 frames at the default step of 1/32 s.
    popUpData->FadeOutDuration = 0.25f;
    collectData = engine::Asset::Create<UiCollectData>("MetalCollect");
    collectData->_template = iconTemplate;

    engine::GameObject* go = engine::CreateUiObject("UiFeedback", templates->transform());
    go->AddComponent<engine::Canvas>();
    go->AddComponent<UiPool>();
    auto* proto = go->AddComponent<UiFeedback>();
    proto->_pointPlaceholder = static_cast<engine::RectTransform*>(engine::CreateUiObject("Point", go->transform())->transform());
    proto->_handTargetRect = static_cast<engine::RectTransform*>(engine::CreateUiObject("HandTarget", go->transform())->transform());
    proto->_defaultTextFeedback = popUpData;
    proto->_defautCollectData = collectData;
    proto->_tutorialHandTemplate = handTemplate;
    overlayTemplate = go;

    if (withManager) {
      engine::GameObject* camera = engine::GameObject::Create("ScreenSpaceCamera", templates->transform());
      camera->AddComponent<engine::Camera>();
      camera->AddComponent<ScreenSpaceCamera>();
      managerObject = engine::GameObject::Create("MenuManager");
      // Inactive until its prefabs and camera flag are set, so that activation finds them filled
      // in. The overlay is read right after activation, with no frame in between.
      managerObject->SetActive(false);
      manager = managerObject->AddComponent<MenuManager>();
      manager->UseScreenSpaceCamera = true;
      manager->_screenSpaceCameraPrefab = camera;
      manager->_uiFeedbackPrefab = go;
      managerObject->SetActive(true);
      overlay = UiFeedback::Instance();
    } else {
      overlay = engine::Instantiate(*go)->GetComponent<UiFeedback>();
    }
    // These handlers hold a pointer to this world, so it must stay where it was built: a copy's
    // counters would not move.
    overlay->FeedbackAdded.Subscribe([this] { ++added; });
    overlay->FeedbackRemoved.Subscribe([this] { ++removed; });
    // Zero seconds still runs one frame.
    Step(0.f);
  }

  // False as well when there is no screen-space camera instance or it has no camera.
  bool UiCameraOn() const {
    ScreenSpaceCamera* c = ScreenSpaceCamera::Instance();
    return c && c->GetCamera() && c->GetCamera()->enabled();
  }

  static constexpr float kDt = 1.f / 32.f;  // exact in binary: timers land on their ends
  int Live() const { return added - removed; }

  // Runs whole frames until the time is covered: 0.25 s takes 8 frames, and 0.1 s takes 4, which
  // is really 0.125 s. The small tolerance stops rounding in the sum from adding an extra frame
  // when dt is not exact in binary. For a positive time dt must be above zero, or the loop would
  // not end.
  void Step(float seconds, float dt = kDt) {
    if (seconds <= 0.f) {
      eng.Step(dt);
      return;
    }
    for (float t = 0.f; t < seconds - 1e-4f; t += dt) eng.Step(dt);
  }
};

}  // namespace feedbacktest
