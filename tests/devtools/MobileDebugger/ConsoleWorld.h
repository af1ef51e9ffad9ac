#pragma once
// A small world for the console tests: an engine, an overlay canvas holding the console's
// content, and a console window built from the data templates but kept off the scene (a
// window that starts removes itself), so its rows can be made and stepped.
#include <string>
#include <vector>

#include "devtools/MobileDebugger/Agent.h"
#include "devtools/MobileDebugger/ColorPicker.h"
#include "devtools/MobileDebugger/Minion.h"
#include "devtools/MobileDebugger/MobileDebugger.h"
#include "devtools/MobileDebugger/MobileDebuggerGUI.h"
#include "devtools/MobileDebugger/Settings.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace consoletest {

using namespace CorvalleTools::MobileDebugger;

inline engine::EngineConfig WithAssets() {
  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  return config;
}

struct ConsoleWorld {
  engine::Engine eng{WithAssets()};
  engine::GameObject* canvas = nullptr;
  MobileDebuggerGUI* gui = nullptr;
  Settings* settings = nullptr;

  ConsoleWorld() {
    canvas = engine::CreateUiObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* rt = static_cast<engine::RectTransform*>(canvas->transform());
    rt->SetSizeDelta({1080.f, 1920.f});
    engine::GameObject* holder = engine::GameObject::Create("Console");
    holder->SetActive(false);
    gui = holder->AddComponent<MobileDebuggerGUI>();
    auto tpl = [&](const char* name) { return engine::Ref<engine::GameObject>(Template(name)); };
    gui->ToggleAgent = tpl("ToggleAgent");
    gui->FieldAgent = tpl("FieldAgent");
    gui->DropAgent = tpl("DropAgent");
    gui->SliderAgent = tpl("SliderAgent");
    gui->CounterAgent = tpl("CounterAgent");
    gui->VectorAgent = tpl("VectorAgent");
    gui->ColorAgent = tpl("ColorAgent");
    gui->MethodAgent = tpl("MethodAgent");
    gui->MinionAgent = tpl("MinionAgent");
    gui->Content = static_cast<engine::RectTransform*>(engine::CreateUiObject("Content", canvas->transform())->transform());
    settings = engine::Instantiate(*eng.assets().Load<Settings>("DevTools/MobileDebuggerSettings"));
    gui->Settings = settings;
  }

  static engine::GameObject* Template(const std::string& name) {
    return engine::Engine::Get().assets().Load<engine::GameObject>("Templates/DevTools/" + name);
  }

  // The groups on screen and their rows, after a refresh of the subscribed components.
  Minion* Group(std::size_t i = 0) { return i < gui->_minions.size() ? gui->_minions[i].get() : nullptr; }
  template <class T>
  T* Row(std::size_t index, std::size_t group = 0) {
    Minion* g = Group(group);
    return g && index < g->agents.size() ? dynamic_cast<T*>(g->agents[index].get()) : nullptr;
  }
  void Frames(int n = 1) { eng.StepFrames(n, 1.0 / 60.0); }
};

}  // namespace consoletest
