#pragma once
// A small world for the UI animation tests: an engine, one rect under a canvas, settings
// with a linear curve, and a probe module that writes the ratio into the rect's scale.
#include "CorvalleTools/MenuManager/UiAnimation/AnimationInstance.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace animtest {

using CorvalleTools::Menus::AnimationInstance;
using CorvalleTools::Menus::AnimationModule;
using CorvalleTools::Menus::AnimationService;
using CorvalleTools::Menus::AnimationSettings;
using PlayBack = AnimationSettings::AnimationPlayBackType;

// local scale x = 1 + ratio; counts its frames.
class ProbeModule : public AnimationModule {
  GM_OBJECT(ProbeModule, AnimationModule)
 public:
  int updates = 0;
  void UpdateCallback(AnimationInstance& instance, float ratio) override {
    ++updates;
    instance.Rt()->SetLocalScale({1.f + ratio, 1.f, 1.f});
  }
};

struct AnimationWorld {
  static constexpr float kDt = 0.125f;  // exact in binary: pass timers land on their ends
  // Reading the game's data under assets/.
  static engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
    return config;
  }
  engine::Engine eng{Config()};
  engine::RectTransform* rt = nullptr;
  ProbeModule* probe = nullptr;

  AnimationWorld() {
    engine::GameObject* canvas = engine::CreateUiObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    rt = Rect("Element", canvas->transform());
    probe = engine::Asset::Create<ProbeModule>();
    eng.Step(kDt);
  }

  static engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
    return static_cast<engine::RectTransform*>(engine::CreateUiObject(name, parent)->transform());
  }

  AnimationSettings* Settings(PlayBack type, float duration = 1.f, float delay = 0.f, bool delayFirst = false) {
    auto* s = engine::Asset::Create<AnimationSettings>();
    s->_curve = {};  // linear
    s->_playBackType = type;
    s->_duration = duration;
    s->_delay = delay;
    s->_delayBeforeFirstIteration = delayFirst;
    s->AddModule(probe);
    return s;
  }

  // The probe's last ratio.
  float Ratio() const { return rt->localScale().x - 1.f; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Step(kDt);
  }
};

}  // namespace animtest
