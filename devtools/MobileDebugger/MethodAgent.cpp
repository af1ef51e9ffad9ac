#include "devtools/MobileDebugger/MethodAgent.h"

#include <algorithm>

#include "devtools/MobileDebugger/DropAgent.h"
#include "devtools/MobileDebugger/MobileDebuggerGUI.h"
#include "devtools/MobileDebugger/Settings.h"
#include "devtools/MobileDebugger/ToggleAgent.h"
#include "devtools/MobileDebugger/ValueText.h"
#include "devtools/MobileDebugger/VectorAgent.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/FieldAccess.h"
#include "engine/scene/Instantiate.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(MethodAgent, "CorvalleTools.MobileDebugger.MethodAgent") {
  t.Field("ExecuteButton", &MethodAgent::ExecuteButton);
  t.Field("_description", &MethodAgent::_description);
}

namespace {

std::optional<engine::Json> StandIn(engine::FieldKind kind, const engine::EnumInfo* enumeration) {
  using engine::FieldKind;
  switch (kind) {
    case FieldKind::Bool: return engine::Json(false);
    case FieldKind::Int: return engine::Json(0);
    case FieldKind::Float: return engine::Json(0.0);
    case FieldKind::String: return engine::Json("string");
    case FieldKind::Vector2: return engine::Json{{"x", 0.0}, {"y", 0.0}};
    case FieldKind::Vector3: return engine::Json{{"x", 0.0}, {"y", 0.0}, {"z", 0.0}};
    case FieldKind::Enum:
      if (enumeration && !enumeration->values.empty()) return engine::Json(enumeration->values.front().second);
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

void MethodAgent::Load(const engine::MethodInfo& m, engine::Component& component,
                       const MobileDebugger::Command& attribute) {
  for (auto& a : arguments)
    if (a) engine::Object::Destroy(a->gameObject());
  arguments.clear();
  _parametorObjects.clear();
  method = &m;
  Target = &component;
  Field = m.name;
  _description = attribute.description;

  bool missing = false;
  for (const engine::ParameterInfo& p : m.params) {
    std::optional<engine::Json> arg = p.defaultValue ? p.defaultValue : StandIn(p.kind, p.Enum());
    missing |= !arg.has_value();
    _parametorObjects.push_back(std::move(arg));
  }
  for (std::size_t i = 0; i < m.params.size(); ++i)
    if (Agent* row = MakeArgumentRow(i)) arguments.emplace_back(row);

  Agent::Load();
  if (engine::Button* exec = ExecuteButton.get()) {
    exec->transform()->SetAsLastSibling();
    exec->onClick().Clear();
    exec->onClick().Subscribe([this] { Execute(); });
    // Without a value for every argument the method cannot be called.
    exec->SetInteractable(!missing);
  }
  // As tall as its title, argument rows and button stacked.
  if (engine::RectTransform* self = Self.get()) {
    float height = 0.f;
    int shown = 0;
    for (engine::Transform* child : self->children())
      if (child->gameObject()->activeSelf())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(child)) height += rt->sizeDelta().y, ++shown;
    self->SetSizeDelta({self->sizeDelta().x, height + 8.f * static_cast<float>(std::max(0, shown - 1))});
  }
  if (missing)
    engine::Debug::LogWarning("Cannot call " + MobileDebugger::MethodReference{&m, attribute}.ToString() +
                              " from the console: an argument has no default value");
}

Agent* MethodAgent::MakeArgumentRow(std::size_t i) {
  MobileDebuggerGUI* ui = Window();
  const engine::ParameterInfo& p = method->params[i];
  if (!ui || !_parametorObjects[i]) return nullptr;
  using engine::FieldKind;
  const engine::Ref<engine::GameObject>* tpl = nullptr;
  switch (p.kind) {
    case FieldKind::Bool: tpl = &ui->ToggleAgent; break;
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::String: tpl = &ui->FieldAgent; break;
    case FieldKind::Enum: tpl = &ui->DropAgent; break;
    case FieldKind::Vector2:
    case FieldKind::Vector3: tpl = &ui->VectorAgent; break;
    default: break;
  }
  Agent* row = tpl ? MobileDebuggerGUI::Make<Agent>(*tpl, transform()) : nullptr;
  if (!row) return nullptr;
  row->gameObject()->SetActive(true);
  row->Minion = Minion;
  row->_value = *_parametorObjects[i];
  if (auto* drop = dynamic_cast<DropAgent*>(row)) {
    drop->Type = p.Enum();
    drop->Values.clear();
    if (drop->Type)
      for (auto& [name, v] : drop->Type->values) drop->Values.push_back(v);
  }
  row->Edited.Subscribe([this, i, self = engine::Ref<Agent>(row)] {
    if (self && i < _parametorObjects.size()) _parametorObjects[i] = self->_value;
  });
  row->Load();
  if (auto* input = dynamic_cast<InputFieldAgent*>(row)) input->ShowValue(row->_value);
  if (auto* toggle = dynamic_cast<CorvalleTools::MobileDebugger::ToggleAgent*>(row))
    if (toggle->NiceToggle) toggle->NiceToggle->Initialize(row->_value.is_boolean() && row->_value.get<bool>());
  row->_linked = true;
  row->Field = p.name;
  if (row->Title) row->Title->SetText(p.name);
  return row;
}

void MethodAgent::Settings(const DebuggerSettings& settings) {
  Agent::Settings(settings);
  if (!Title) return;
  Title->SetText("<size=" + FloatText(settings.HeaderFontSize * settings.Size) + ">" + Field + "</size>\n<size=" +
                 FloatText(settings.ParagraphFontSize * settings.Size) + "><color=#808080>" + _description +
                 "</size>");
}

bool MethodAgent::Execute() {
  engine::Component* target = Target.get();
  if (!target || !method) return false;
  std::vector<engine::Json> args;
  for (const auto& a : _parametorObjects) {
    if (!a) {
      engine::Debug::LogWarning("Cannot call " + method->name + ": an argument has no value");
      return false;
    }
    args.push_back(*a);
  }
  return engine::InvokeMethod(*target, *method, args);
}

void MethodAgent::Tick() {
  if (MobileDebuggerGUI* ui = Window())
    if (ui->Settings) Settings(*ui->Settings);
}

}  // namespace CorvalleTools::MobileDebugger
