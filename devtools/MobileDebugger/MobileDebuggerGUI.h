#pragma once
#include <string>
#include <vector>

#include "devtools/MobileDebugger/MobileDebugger.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::MobileDebugger {

class Agent;
class Minion;
class Settings;
class Infos;
class ColorPicker;
class Logs;
class Email;
using LogCollector = Logs;
using InfoTab = Infos;
using ColorPanel = ColorPicker;
using MinionGroup = Minion;
using DebuggerSettings = Settings;

// The console window: a toggle button opening a panel with the Agents, Logs and Infos tabs,
// and a freeze of game time while it is open. At start it destroys its own object.
class MobileDebuggerGUI : public engine::Behaviour {
  GM_OBJECT(MobileDebuggerGUI, engine::Behaviour)
 public:
  // Row templates (object templates holding a row component, and the group's).
  engine::Ref<engine::GameObject> ToggleAgent, FieldAgent, DropAgent, SliderAgent, CounterAgent, VectorAgent,
      ColorAgent, MethodAgent, MinionAgent;
  // A copy of a template, inactive until the caller places it; none when it holds no `T`.
  template <class T>
  static T* Make(const engine::Ref<engine::GameObject>& tpl, engine::Transform* parent);
  // Layout parts.
  engine::Ref<engine::RectTransform> Self, Content, AgentsPanel, LogsPanel, Header;
  engine::Ref<engine::Image> Background;
  engine::Ref<engine::Button> SendButton;
  engine::Ref<engine::Text> SendButtonText;
  engine::Ref<engine::Image> CloseButtonImage;
  engine::Ref<engine::Text> CloseButtonText;
  engine::Ref<engine::Image> AgentsButtonImage, LogsButtonImage, InfosButtonImage;
  engine::Ref<engine::Text> InfosText;
  engine::Ref<LogCollector> Logs;
  engine::Ref<Email> _email;
  engine::Ref<InfoTab> Infos;
  engine::Ref<ColorPanel> ColorPicker;
  engine::Ref<DebuggerSettings> Settings;
  bool _sendWithScreenshot = false;
  std::string _lineBreak = "<br/>";

  bool _shown = false;
  std::vector<engine::Ref<MinionGroup>> _minions;
  float _perviousTimeScale = 1.f;
  engine::Ref<engine::RectTransform> focused;
  engine::Ref<engine::Transform> parent;
  int index = 0;
  float width = 0.f;

  void Start() override;

  void Show();
  void Hide();
  void Toggle();
  void ToggleHideButton();
  void OpenAgents();
  void OpenLogs();
  void OpenInfos();
  // Mails the HTML report of the captured logs (hiding the window first for a screenshot).
  void SendLogs();

  void Refresh();
  void Clear();
  void CallRebuild();
  void Resize(float size);
  void Destroy(MinionGroup& group);
  void Destroy(Agent& row);
  void Focus(engine::RectTransform& rect);
  void UnFocus();

  // The row for a field of `component`, by the kind of its current value; none (logged) for
  // a kind the console cannot edit.
  Agent* CreateRow(engine::Component& component, const MobileDebugger::FieldReference& reference);
  std::string GroupTitle(const engine::Component& component, float size) const;

 private:
  engine::Routine RebuildRoutine();
  void ShowPanel(engine::RectTransform* panel, engine::Image* button);
  engine::RoutineHandle rebuild_;
};

template <class T>
T* MobileDebuggerGUI::Make(const engine::Ref<engine::GameObject>& tpl, engine::Transform* parent) {
  if (!tpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(*tpl, parent);
  T* made = go->GetComponent<T>();
  if (!made) engine::Object::Destroy(go);
  return made;
}

}  // namespace CorvalleTools::MobileDebugger
