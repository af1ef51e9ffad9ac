#pragma once
// A touch world for the input tests: an engine, a touch handler with its settings, and a log
// of every event the touch manager raises, frame by frame from scripted touches.
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "framework/TouchInput/TouchInputHandler.h"
#include "framework/TouchInput/TouchManager.h"

namespace touchtest {

using namespace CorvalleTools::TouchInput;

struct TouchWorld {
  static constexpr double kFrame = 0.05;
  engine::Engine eng;
  TouchManagerSettings* settings;
  engine::Ref<TouchInputHandler> handler;
  std::vector<std::string> log;

  // `configure` edits the settings before the manager is made from them.
  template <class F>
  explicit TouchWorld(F configure) {
    settings = engine::Asset::Create<TouchManagerSettings>("touchManagerSettings");
    configure(*settings);
    auto* go = engine::GameObject::Create("Touch");
    go->SetActive(false);
    handler = go->AddComponent<TouchInputHandler>();
    handler->Settings = settings;
    go->SetActive(true);
    handler->SetActive(true);
    Listen(*TouchInputHandler::TOUCH_MANAGER());
  }
  TouchWorld() : TouchWorld([](TouchManagerSettings&) {}) {}

  TouchManager& manager() { return *TouchInputHandler::TOUCH_MANAGER(); }
  engine::ScriptedInput& input() { return engine::ScriptedInput::Get(); }

  // One frame; returns what it raised.
  std::vector<std::string> Frame() {
    log.clear();
    eng.Step(kFrame);
    return log;
  }

  void Listen(TouchManager& m) {
    auto finger = [this](const char* what) {
      return [this, what](const FingerTouch& f) { log.push_back(std::string(what) + ":" + std::to_string(f.id)); };
    };
    m.OnTouchDown.Subscribe(finger("down"));
    m.OnTouchHeld.Subscribe(finger("held"));
    m.OnTouchUp.Subscribe(finger("up"));
    m.OnTap.Subscribe(finger("tap"));
    m.OnTouchUpAfterDrag.Subscribe(finger("upDrag"));
    m.onSwipe.Subscribe([this](const SwipeInfo& s) { log.push_back(std::string("swipe:") + SwipeInfo::ToString(s.direction)); });
    m.OnMove.Subscribe([this](TouchManager::TouchMoveType t) { log.push_back("move:" + std::to_string(static_cast<int>(t))); });
    m.OnPinchHeld.Subscribe([this](float d) { log.push_back("pinch:" + std::to_string(static_cast<int>(d))); });
    m.OnTurnHeld.Subscribe([this](float d) { log.push_back("turn:" + std::to_string(static_cast<int>(d))); });
  }
};

using Log = std::vector<std::string>;

}  // namespace touchtest
