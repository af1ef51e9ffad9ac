#include "devtools/MobileDebugger/Agent.h"

#include <cmath>

#include "devtools/MobileDebugger/Minion.h"
#include "devtools/MobileDebugger/MobileDebuggerGUI.h"
#include "devtools/MobileDebugger/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/FieldAccess.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(Agent, "CorvalleTools.MobileDebugger.Agent") {
  t.Field("Self", &Agent::Self);
  t.Field("Title", &Agent::Title);
  t.Field("Minion", &Agent::Minion);
  t.Field("Target", &Agent::Target);
  t.Field("Field", &Agent::Field);
  t.Field("_linked", &Agent::_linked);
}

void Agent::Load() {
  if (Title) Title->SetText(Field);
}

void Agent::Settings(const DebuggerSettings& settings) {
  if (Title) Title->SetFontSize(settings.ParagraphFontSize * settings.Size);
}

void Agent::Watch() {
  if (!Self) return;
  _pAnchorMin = Self->anchorMin();
  _pAnchorMax = Self->anchorMax();
  _pOffsetMin = Self->offsetMin();
  _pOffsetMax = Self->offsetMax();
  _pPivot = Self->pivot();
  _pSize = Self->sizeDelta();
  Self->SetPivot({0.5f, 0.f});
  Self->SetAnchorMin({0.f, 0.f});
  Self->SetAnchorMax({1.f, 0.f});
  Self->SetOffsetMin({25.f, 25.f});
  Self->SetOffsetMax({-25.f, 225.f});
}

void Agent::UnWatch() {
  if (!Self) return;
  Self->SetPivot(_pPivot);
  Self->SetAnchorMin(_pAnchorMin);
  Self->SetAnchorMax(_pAnchorMax);
  Self->SetOffsetMin(_pOffsetMin);
  Self->SetOffsetMax(_pOffsetMax);
  Self->SetSizeDelta(_pSize);
  _pAnchorMin = _pAnchorMax = _pOffsetMin = _pOffsetMax = _pPivot = _pSize = engine::Vector2(0.f);
}

void Agent::Write(const engine::Json& value) {
  if (engine::Component* target = Target.get()) {
    engine::Json stored = value;
    const engine::FieldInfo* f = GetField();
    // An int field takes a float rounded half to even; one that no int can hold is left
    // for the write to refuse.
    if (f && f->kind == engine::FieldKind::Int && value.is_number_float()) {
      const double r = std::nearbyint(value.get<double>());
      if (std::isfinite(r) && std::fabs(r) < 9.2e18) stored = static_cast<long long>(r);
    }
    engine::WriteField(*target, Field, stored);
  }
  _value = value;
}

void Agent::Edit(const engine::Json& value) {
  _value = value;
  Write(value);
  Edited.Raise();
}

engine::Json Agent::Value() const {
  if (engine::Component* target = Target.get())
    if (auto v = engine::ReadField(*target, Field)) return *v;
  return _value;
}

void Agent::Tick() {
  if (Valid()) {
    if (Title && Title->text() != Field) Title->SetText(Field);
  } else if (!_linked) {
    if (MobileDebuggerGUI* ui = Window()) ui->Destroy(*this);
    else engine::Object::Destroy(gameObject());
  }
}

const engine::FieldInfo* Agent::GetField() const {
  engine::Component* target = Target.get();
  if (!target) return nullptr;
  const engine::FieldInfo* f = engine::FindObjectField(*target, Field);
  return f && f->isPublic ? f : nullptr;
}

engine::FieldKind Agent::Kind() const {
  if (const engine::FieldInfo* f = GetField()) return f->kind;
  const engine::Json v = Value();
  if (v.is_boolean()) return engine::FieldKind::Bool;
  if (v.is_number_integer()) return engine::FieldKind::Int;
  if (v.is_number_float()) return engine::FieldKind::Float;
  if (v.is_string()) return engine::FieldKind::String;
  if (v.is_object()) {
    if (v.contains("r")) return engine::FieldKind::Color;
    return v.contains("z") ? engine::FieldKind::Vector3 : engine::FieldKind::Vector2;
  }
  return engine::FieldKind::Other;
}

MobileDebuggerGUI* Agent::Window() const {
  MinionGroup* group = Minion.get();
  return group ? group->_ui.get() : nullptr;
}

}  // namespace CorvalleTools::MobileDebugger
