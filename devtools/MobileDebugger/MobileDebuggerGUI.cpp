/*
 * Runs the console window. Each Show goes through Refresh, which throws away the old groups, scans
 * the subscribers and builds one group per record, with rows for its methods and fields; Hide only
 * switches parts off and restores game time. Layout work is put off to the next frame through
 * CallRebuild. Focus lifts one rect out of the window and hides the rest, and UnFocus puts it back
 * and shows the window again, so the two are to be called as a pair.
 */
#include "devtools/MobileDebugger/MobileDebuggerGUI.h"

#include "devtools/MobileDebugger/Agent.h"
#include "devtools/MobileDebugger/ColorPicker.h"
#include "devtools/MobileDebugger/CounterAgent.h"
#include "devtools/MobileDebugger/Email.h"
#include "devtools/MobileDebugger/Infos.h"
#include "devtools/MobileDebugger/Logs.h"
#include "devtools/MobileDebugger/LogsReport.h"
#include "devtools/MobileDebugger/MethodAgent.h"
#include "devtools/MobileDebugger/Minion.h"
#include "devtools/MobileDebugger/Settings.h"
#include "devtools/MobileDebugger/SliderAgent.h"
#include "devtools/MobileDebugger/ValueText.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/FieldAccess.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/Application.h"
#include "engine/services/Screen.h"
#include "engine/services/SystemInfo.h"
#include "engine/ui/LayoutRebuilder.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(MobileDebuggerGUI, "CorvalleTools.MobileDebugger.MobileDebuggerGUI") {
  t.Field("ToggleAgent", &MobileDebuggerGUI::ToggleAgent);
  t.Field("FieldAgent", &MobileDebuggerGUI::FieldAgent);
  t.Field("DropAgent", &MobileDebuggerGUI::DropAgent);
  t.Field("SliderAgent", &MobileDebuggerGUI::SliderAgent);
  t.Field("CounterAgent", &MobileDebuggerGUI::CounterAgent);
  t.Field("VectorAgent", &MobileDebuggerGUI::VectorAgent);
  t.Field("ColorAgent", &MobileDebuggerGUI::ColorAgent);
  t.Field("MethodAgent", &MobileDebuggerGUI::MethodAgent);
  t.Field("MinionAgent", &MobileDebuggerGUI::MinionAgent);
  t.Field("Self", &MobileDebuggerGUI::Self);
  t.Field("Content", &MobileDebuggerGUI::Content);
  t.Field("AgentsPanel", &MobileDebuggerGUI::AgentsPanel);
  t.Field("LogsPanel", &MobileDebuggerGUI::LogsPanel);
  t.Field("Header", &MobileDebuggerGUI::Header);
  t.Field("Background", &MobileDebuggerGUI::Background);
  t.Field("SendButton", &MobileDebuggerGUI::SendButton);
  t.Field("SendButtonText", &MobileDebuggerGUI::SendButtonText);
  t.Field("CloseButtonImage", &MobileDebuggerGUI::CloseButtonImage);
  t.Field("CloseButtonText", &MobileDebuggerGUI::CloseButtonText);
  t.Field("AgentsButtonImage", &MobileDebuggerGUI::AgentsButtonImage);
  t.Field("LogsButtonImage", &MobileDebuggerGUI::LogsButtonImage);
  t.Field("InfosButtonImage", &MobileDebuggerGUI::InfosButtonImage);
  t.Field("InfosText", &MobileDebuggerGUI::InfosText);
  t.Field("Logs", &MobileDebuggerGUI::Logs);
  t.Field("_email", &MobileDebuggerGUI::_email);
  t.Field("Infos", &MobileDebuggerGUI::Infos);
  t.Field("ColorPicker", &MobileDebuggerGUI::ColorPicker);
  t.Field("Settings", &MobileDebuggerGUI::Settings);
  t.Field("_sendWithScreenshot", &MobileDebuggerGUI::_sendWithScreenshot);
  t.Method("OpenAgents", &MobileDebuggerGUI::OpenAgents);
  t.Method("OpenLogs", &MobileDebuggerGUI::OpenLogs);
  t.Method("OpenInfos", &MobileDebuggerGUI::OpenInfos);
  t.Method("Toggle", &MobileDebuggerGUI::Toggle);
  t.Method("SendLogs", &MobileDebuggerGUI::SendLogs);
  t.Method("CallRebuild", &MobileDebuggerGUI::CallRebuild);
  t.Method("Resize", &MobileDebuggerGUI::Resize);
  t.Method("UnFocus", &MobileDebuggerGUI::UnFocus);
  // The mark makes this method a console row too, provided the window itself is among the
  // subscribers.
  t.Method("ToggleHideButton", &MobileDebuggerGUI::ToggleHideButton, {MobileDebugger::Command().Attribute()});
}

namespace {

// Only names kinds that CreateRow turns down; a kind that gains a row there no longer needs its
// case here.
const char* KindText(engine::FieldKind k) {
  using engine::FieldKind;
  switch (k) {
    case FieldKind::Double: return "Double";
    case FieldKind::Vector4: return "Vector4";
    case FieldKind::Quaternion: return "Quaternion";
    case FieldKind::Curve: return "AnimationCurve";
    case FieldKind::Gradient: return "Gradient";
    case FieldKind::List: return "List";
    case FieldKind::Record: return "Record";
    case FieldKind::ObjectRef: return "Object";
    default: return "Object";
  }
}

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// component may be destroyed during the wait, so the reference is resolved only afterwards.
// Overloads that take arguments are passed over, and a name without a match ends in a warning.
engine::Routine CallLater(engine::Ref<engine::Component> target, std::string method) {
  co_await engine::WaitForSeconds(0.0);
  engine::Component* c = target.get();
  if (!c) co_return;
  for (const engine::MethodInfo* m : c->GetType().AllMethods())
    if (m->name == method && m->params.empty()) {
      engine::InvokeMethod(*c, *m, {});
      co_return;
    }
  engine::Debug::LogWarning("No method " + method + " without arguments on " + c->GetType().fullName);
}

}  // namespace

void MobileDebuggerGUI::Start() { engine::Object::Destroy(gameObject()); }

void MobileDebuggerGUI::Show() {
  Refresh();
  if (Header) Header->gameObject()->SetActive(true);
  if (Background) Background->gameObject()->SetActive(true);
  _shown = true;
  if (CloseButtonText) CloseButtonText->SetText("Close");
  if (CloseButtonImage && Settings) CloseButtonImage->SetColor(Settings->BackColor);
  // The running scale is stored before it is overwritten, so a game at 0.5 goes to 0 here and back
  // to 0.5 in Hide.
  if (Settings && Settings->FreezeTime) {
    _perviousTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.f);
  }
}

void MobileDebuggerGUI::Hide() {
  if (Header) Header->gameObject()->SetActive(false);
  if (Background) Background->gameObject()->SetActive(false);
  if (ColorPicker) ColorPicker->Hide();
  // Only a shown window froze the game; a hide before any show leaves time alone.
  const bool wasShown = _shown;
  _shown = false;
  // The button is made transparent rather than deactivated; the next Show sets its text and full
  // colour again.
  if (Settings && Settings->HideButton) {
    if (CloseButtonText) CloseButtonText->SetText("");
    if (CloseButtonImage) {
      engine::Color c = CloseButtonImage->color();
      c.a = 0.f;
      CloseButtonImage->SetColor(c);
    }
  } else {
    if (CloseButtonText) CloseButtonText->SetText("Mobile Debugger");
    if (CloseButtonImage && Settings) CloseButtonImage->SetColor(Settings->FrontColor);
  }
  if (Settings && Settings->FreezeTime && wasShown) engine::Time::SetTimeScale(_perviousTimeScale);
}

void MobileDebuggerGUI::Toggle() {
  // While a rect is focused the window is hidden on purpose, and only UnFocus may bring it back.
  if (focused.IsSet()) return;
  if (_shown) Hide();
  else Show();
}

void MobileDebuggerGUI::ToggleHideButton() {
  if (Settings) Settings->HideButton = !Settings->HideButton;
}

// Switches on the given panel alone and highlights its button. A null panel matches none of the
// existing ones, so all of them go off. The send button needs the extra null test: without it, a
// null panel and an unset LogsPanel would compare equal and show the button.
void MobileDebuggerGUI::ShowPanel(engine::RectTransform* panel, engine::Image* button) {
  for (engine::RectTransform* p : {AgentsPanel.get(), LogsPanel.get(), Infos ? static_cast<engine::RectTransform*>(
                                                                                   Infos->transform())
                                                                             : nullptr})
    if (p) p->gameObject()->SetActive(p == panel);
  if (SendButton) SendButton->gameObject()->SetActive(panel && panel == LogsPanel.get());
  const engine::Color front = Settings ? Settings->FrontColor : engine::Color::white();
  const engine::Color dark = Settings ? Settings->DarkColor : engine::Color::gray();
  for (engine::Image* b : {AgentsButtonImage.get(), LogsButtonImage.get(), InfosButtonImage.get()})
    if (b) b->SetColor(b == button ? front : dark);
}

void MobileDebuggerGUI::OpenAgents() {
  ShowPanel(AgentsPanel.get(), AgentsButtonImage.get());
  if (Logs) Logs->ClearTexts();
}

void MobileDebuggerGUI::OpenLogs() {
  ShowPanel(LogsPanel.get(), LogsButtonImage.get());
  if (Logs) Logs->Open();
}

void MobileDebuggerGUI::SendLogs() {
  if (!Logs || !_email) {
    engine::Debug::LogWarning("The console has no log collector or mailer to send a report with");
    return;
  }
  if (_sendWithScreenshot) Hide();
  LogsReport::Send(*Logs, *_email, Settings ? Settings->LogReceiver : std::string(), _sendWithScreenshot);
}

void MobileDebuggerGUI::OpenInfos() {
  ShowPanel(Infos ? static_cast<engine::RectTransform*>(Infos->transform()) : nullptr, InfosButtonImage.get());
  InfoTab* infos = Infos.get();
  if (!infos) return;
  if (Logs) Logs->ClearTexts();
  // Emptied first, so that opening the tab again does not list the entries twice.
  infos->Clear();
  infos->Create("ProductName", engine::Application::productName());
  infos->Create("ProductVersion", engine::Application::version());
  infos->Create("ProductID", engine::Application::identifier());
  infos->Create("BuildGUID", engine::Application::buildGUID());
  infos->Create("Company", engine::Application::companyName());
  infos->Create("Target Frame Rate", std::to_string(engine::Application::targetFrameRate()));
  infos->Create("Internet Reachability", engine::ToString(engine::Application::internetReachability()));
  infos->Create("DeviceID", engine::SystemInfo::deviceUniqueIdentifier());
  infos->Create("Platform", engine::ToString(engine::Application::platform()));
  infos->Create("EngineVersion", engine::Application::engineVersion());
  infos->Create("CORVALLEBUILD", "Softlaunch");
}

// With a header font size of 21 and a size factor of 2, the title is written at 42.
std::string MobileDebuggerGUI::GroupTitle(const engine::Component& component, float size) const {
  const float header = Settings ? Settings->HeaderFontSize : 21.f;
  return "<size=" + FloatText(header * size) + "><b>" + component.GetType().fullName + "</b></size>";
}

void MobileDebuggerGUI::Refresh() {
  Clear();
  if (engine::RectTransform* self = Self.get()) {
    self->SetAnchorMin({0.f, 0.f});
    self->SetAnchorMax({1.f, 1.f});
    self->SetOffsetMin({0.f, 0.f});
    self->SetOffsetMax({0.f, 0.f});
    self->SetAsLastSibling();
  }
  // A copy, so a change to the subscriber list cannot disturb the scan's loop.
  const std::vector<engine::Ref<engine::Component>> subscribers = MobileDebugger::Subscribers();
  MobileDebugger::Scan(subscribers);
  const float size = Settings ? Settings->Size : 1.f;
  // This loop walks the registry's own vector, so nothing called inside it may run Scan or add a
  // record.
  for (const MobileDebugger::Minion& record : MobileDebugger::Minions()) {
    engine::Component* component = record.subject.get();
    if (!component) continue;
    MinionGroup* group = Make<MinionGroup>(MinionAgent, Content.get());
    if (!group) continue;
    group->_ui = this;
    if (group->Title) group->Title->SetText(GroupTitle(*component, size));
    // Each row takes the holder's current sibling index and pushes the holder down by one, which
    // keeps the methods in scan order: with the holder at 1, the first row lands at 1, the holder
    // moves to 2, and the second row lands there.
    for (const MobileDebugger::MethodReference& ref : record.methods) {
      // The word class is needed because the template member of the same name hides the type.
      class MethodAgent* row =
          Make<class MethodAgent>(MethodAgent, group->Self ? group->Self.get() : group->transform());
      if (!row) {
        engine::Debug::Log("Something went wrong when referencing " + ref.ToString());
        continue;
      }
      // Method rows stand above the grid of field rows.
      if (group->FieldHolder) row->transform()->SetSiblingIndex(group->FieldHolder->GetSiblingIndex());
      row->gameObject()->SetActive(true);
      row->Minion = group;
      row->Load(*ref.info, *component, ref.attribute);
      group->agents.emplace_back(row);
    }
    for (const MobileDebugger::FieldReference& ref : record.fields) {
      Agent* row = CreateRow(*component, ref);
      if (!row) continue;
      row->gameObject()->SetActive(true);
      row->Minion = group;
      if (Settings) row->Settings(*Settings);
      row->transform()->SetParent(group->FieldHolder ? group->FieldHolder.get() : group->transform(), false);
      group->agents.emplace_back(row);
    }
    // The cell size has to be set before Fold, which measures the holder's height from the grid.
    if (group->FieldLayout) group->FieldLayout->cellSize = {400.f * size, 200.f * size};
    group->gameObject()->SetActive(true);
    // Groups start folded. This comes after both loops because Fold reaches only the rows already
    // in agents.
    group->Fold(true);
    _minions.emplace_back(group);
  }
  CallRebuild();
}

Agent* MobileDebuggerGUI::CreateRow(engine::Component& component, const MobileDebugger::FieldReference& ref) {
  const engine::FieldInfo* field = engine::FindObjectField(component, ref.field);
  const std::optional<engine::Json> value = engine::ReadField(component, ref.field);
  // A null value counts as missing, since there would be nothing for a row to edit.
  if (!field || !value || value->is_null()) {
    engine::Debug::Log(ref.field + " of " + component.GetType().fullName + " has no value to edit.");
    return nullptr;
  }
  const MobileDebugger::Command& a = ref.attribute;
  using engine::FieldKind;
  const engine::Ref<engine::GameObject>* tpl = nullptr;
  enum class Load { Plain, Slider, Counter } load = Load::Plain;
  float min = 0.f, max = 0.f, step = 0.f;
  switch (field->kind) {
    case FieldKind::Float: {
      // A range wins over a step. The squared length of the pair is tested against 1e-10, so a
      // pair closer to zero than about 0.00001 counts as no range. The range 0 to 25 gives 625 and
      // a slider; 0 to 0 with a step of 0.5 gives a counter, and with a step of 0 a plain field.
      const float dx = a.rangeFloat.first, dy = a.rangeFloat.second;
      if (dx * dx + dy * dy >= 1e-10f) {
        tpl = &SliderAgent, load = Load::Slider, min = dx, max = dy;
      } else if (a.stepFloat == 0.f) {
        tpl = &FieldAgent;
      } else {
        tpl = &CounterAgent, load = Load::Counter, step = a.stepFloat;
      }
      break;
    }
    case FieldKind::Int:
      // Same order of choice as for floats, but compared exactly. Slider and counter rows load
      // floats, hence the casts.
      if (a.rangeInt != std::pair<int, int>{0, 0}) {
        tpl = &SliderAgent, load = Load::Slider;
        min = static_cast<float>(a.rangeInt.first), max = static_cast<float>(a.rangeInt.second);
      } else if (a.stepInt != 0) {
        tpl = &CounterAgent, load = Load::Counter, step = static_cast<float>(a.stepInt);
      } else {
        tpl = &FieldAgent;
      }
      break;
    case FieldKind::String: tpl = &FieldAgent; break;
    case FieldKind::Bool: tpl = &ToggleAgent; break;
    case FieldKind::Enum: tpl = &DropAgent; break;
    case FieldKind::Vector2:
    case FieldKind::Vector3: tpl = &VectorAgent; break;
    case FieldKind::Color: tpl = &ColorAgent; break;
    default:
      engine::Debug::Log(std::string(KindText(field->kind)) + " isn't supported (yet) in the Varno inspector.");
      return nullptr;
  }
  // Made without a parent; Refresh moves it under its group after applying the settings.
  Agent* row = tpl ? Make<Agent>(*tpl, nullptr) : nullptr;
  if (!row) return nullptr;
  row->gameObject()->SetActive(true);
  row->Target = &component;
  if (!a.description.empty()) {
    // The callback holds references instead of raw pointers, so a row destroyed in the meantime is
    // skipped, and CallLater checks the component in the same way. Going through a routine on the
    // row means the method runs after the edit has finished, not in the middle of it.
    row->Edited.Subscribe([self = engine::Ref<Agent>(row), target = engine::Ref<engine::Component>(&component),
                           method = a.description] {
      if (Agent* r = self.get()) r->StartRoutine(CallLater(target, method));
    });
  }
  row->Field = ref.field;
  // The template decides the actual row type, so it is checked before the cast. A slider template
  // that holds some other row falls through to the plain Load, and the range is then dropped.
  if (load == Load::Slider && dynamic_cast<class SliderAgent*>(row)) static_cast<class SliderAgent*>(row)->Load(min, max);
  else if (load == Load::Counter && dynamic_cast<class CounterAgent*>(row))
    static_cast<class CounterAgent*>(row)->Load(step);
  else row->Load();
  return row;
}

// The registry is left alone; only the window's own groups go.
void MobileDebuggerGUI::Clear() {
  for (auto& g : _minions)
    if (g) engine::Object::Destroy(g->gameObject());
  _minions.clear();
}

engine::Routine MobileDebuggerGUI::RebuildRoutine() {
  // The wait lets further changes in the same frame join this pass, as each CallRebuild replaces
  // the routine still waiting.
  co_await engine::NextFrame();
  if (Content) {
    engine::Font* font = Settings ? Settings->BasicFont.get() : nullptr;
    if (font)
      for (engine::Text* t : Content->gameObject()->GetComponentsInChildren<engine::Text>(true)) t->SetFont(font);
  }
  if (Self) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Self);
  if (Content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Content);
}

void MobileDebuggerGUI::CallRebuild() {
  // A window off the scene has no layout to rebuild.
  if (!isActiveAndEnabled()) return;
  // Stopping the earlier routine leaves one pending rebuild, however often this is called in a
  // frame.
  StopRoutine(rebuild_);
  rebuild_ = StartRoutine(RebuildRoutine());
}

// Adjusts the existing groups in place, without a new scan; the stored size serves the next
// Refresh. At 1.5 a cell becomes 600 by 300. FitFields has to follow the new cell size, because
// the holder's height depends on it.
void MobileDebuggerGUI::Resize(float size) {
  if (Settings) Settings->Size = size;
  for (auto& g : _minions) {
    MinionGroup* group = g.get();
    if (!group) continue;
    if (group->FieldLayout) group->FieldLayout->cellSize = {400.f * size, 200.f * size};
    group->FitFields();
    // The group's subject is the component of its first row.
    engine::Component* subject = nullptr;
    for (auto& a : group->agents)
      if (a && a->Target) subject = a->Target.get();
    if (group->Title && subject) group->Title->SetText(GroupTitle(*subject, size));
  }
  if (Logs) Logs->Resize((Settings ? Settings->HeaderFontSize : 21.f) * size);
}

void MobileDebuggerGUI::Destroy(MinionGroup& group) {
  // Taken off the list first, so that no later loop over the groups meets it.
  std::erase_if(_minions, [&](const engine::Ref<MinionGroup>& g) { return g == &group; });
  engine::Object::Destroy(group.gameObject());
}

void MobileDebuggerGUI::Destroy(Agent& row) {
  // The group is read before the row is destroyed. The row is then removed by address, which works
  // whether or not its reference already counts as empty, and dead references leave with it. A
  // group that loses its last row is destroyed too.
  MinionGroup* group = row.Minion.get();
  engine::Object::Destroy(row.gameObject());
  if (!group) return;
  std::erase_if(group->agents, [&](const engine::Ref<Agent>& a) { return a == &row || !a; });
  if (group->agents.empty()) Destroy(*group);
}

// One rect at a time: a second call is ignored, since it would overwrite the saved place of the
// first. Index, parent and width are each stored before the line that changes them, because
// UnFocus has no other source for them.
void MobileDebuggerGUI::Focus(engine::RectTransform& rect) {
  if (focused.IsSet()) return;
  focused = &rect;
  index = rect.GetSiblingIndex();
  parent = rect.parent();
  rect.SetParent(transform(), true);
  // On a 1920 by 1080 screen the rect goes to 960, 270 and becomes 960 wide.
  rect.SetPosition({static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 4), 0.f});
  width = rect.sizeDelta().x;
  engine::Vector2 size = rect.sizeDelta();
  size.x = static_cast<float>(engine::Screen::width() / 2);
  rect.SetSizeDelta(size);
  // Last, because the rect now hangs directly under the window and so stays visible when Header
  // and Background are switched off.
  Hide();
}

void MobileDebuggerGUI::UnFocus() {
  engine::RectTransform* rect = focused.get();
  if (rect) {
    // The parent comes before the index, as the index counts among that parent's children. If the
    // rect is gone, only the saved state is reset.
    rect->SetParent(parent.get(), true);
    rect->SetSiblingIndex(index);
    rect->SetLocalPosition({0.f, 0.f, 0.f});
    engine::Vector2 size = rect->sizeDelta();
    size.x = width;
    rect->SetSizeDelta(size);
  }
  focused = nullptr;
  parent = nullptr;
  index = 0;
  width = 0.f;
  // The focus state is already cleared here, so Toggle works again. Show rebuilds the groups, so a
  // pointer to an old row must not be used after this call.
  Show();
}

}  // namespace CorvalleTools::MobileDebugger
