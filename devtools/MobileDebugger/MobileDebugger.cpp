/*
 * Keeps the list of subscribed components and turns it into the records that the console window
 * reads. Subscribe and UnSubscribe change only the first list; Scan walks the list it is given,
 * picks out the members carrying a Command mark and stores them per component through Method,
 * Field and GetMinion. Both lists live in one shared state that is emptied at engine teardown. A
 * record is therefore only as fresh as the last Scan.
 */
#include "devtools/MobileDebugger/MobileDebugger.h"

#include <algorithm>

#include "engine/services/ResetAtTeardown.h"
#include "engine/services/mail/MailAccount.h"

namespace CorvalleTools::MobileDebugger {

namespace {

struct State {
  std::vector<engine::Ref<engine::Component>> subscribers;
  std::vector<MobileDebugger::Minion> minions;
};

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialization.
State& TheState() {
  static State state;
  return state;
}

// Subscribers of one engine never outlive it (tests run many engines).
engine::ResetAtTeardown resetState([] { TheState() = State{}; });

const char* KindName(engine::FieldKind k) {
  using engine::FieldKind;
  switch (k) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::Double: return "double";
    case FieldKind::String: return "string";
    case FieldKind::Enum: return "enum";
    case FieldKind::Vector2: return "Vector2";
    case FieldKind::Vector3: return "Vector3";
    case FieldKind::Vector4: return "Vector4";
    case FieldKind::Quaternion: return "Quaternion";
    case FieldKind::Color: return "Color";
    default: return "object";
  }
}

}  // namespace

engine::Json MobileDebugger::Command::ToJson() const {
  return {{"description", description},
          {"stepInt", stepInt},
          {"rangeInt", {rangeInt.first, rangeInt.second}},
          {"stepFloat", stepFloat},
          {"rangeFloat", {rangeFloat.first, rangeFloat.second}}};
}

// Lenient reading: a missing key or one of the wrong type keeps its default. Given stepInt 5 and a
// rangeInt array holding only one number, the step becomes 5 and the range stays 0 to 0, since a
// pair needs exactly two numbers. ToJson does not write the action, so it comes back empty.
MobileDebugger::Command MobileDebugger::Command::FromJson(const engine::Json& j) {
  Command c;
  if (!j.is_object()) return c;
  auto pairOf = [&](const char* key, auto& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
      out.first = (*it)[0].get<std::decay_t<decltype(out.first)>>();
      out.second = (*it)[1].get<std::decay_t<decltype(out.second)>>();
    }
  };
  if (auto it = j.find("description"); it != j.end() && it->is_string()) c.description = it->get<std::string>();
  if (auto it = j.find("stepInt"); it != j.end() && it->is_number_integer()) c.stepInt = it->get<int>();
  if (auto it = j.find("stepFloat"); it != j.end() && it->is_number()) c.stepFloat = it->get<float>();
  pairOf("rangeInt", c.rangeInt);
  pairOf("rangeFloat", c.rangeFloat);
  return c;
}

// For a method Next of type A.B with one int parameter named count the result is "A.B.Next(int
// count)"; a method without an owner loses the "A.B." part.
std::string MobileDebugger::MethodReference::ToString() const {
  if (!info) return "(no method)";
  std::string s = (info->owner ? info->owner->fullName + "." : std::string()) + info->name + "(";
  for (std::size_t i = 0; i < info->params.size(); ++i) {
    if (i) s += ", ";
    s += std::string(KindName(info->params[i].kind)) + " " + info->params[i].name;
  }
  return s + ")";
}

std::string MobileDebugger::Address() { return engine::MailAccount::Load().address; }

// Both accessors arm the teardown reset before handing out their list, so reach the state through
// them and not through TheState.
std::vector<engine::Ref<engine::Component>>& MobileDebugger::Subscribers() {
  resetState.Arm();
  return TheState().subscribers;
}

std::vector<MobileDebugger::Minion>& MobileDebugger::Minions() {
  resetState.Arm();
  return TheState().minions;
}

// Subscribing the same component again adds nothing; a duplicate entry would make Scan list its
// members twice in one record.
void MobileDebugger::Subscribe(engine::Component* component) {
  if (!component) return;
  auto& subs = Subscribers();
  if (std::find(subs.begin(), subs.end(), component) == subs.end()) subs.emplace_back(component);
}

void MobileDebugger::UnSubscribe(engine::Component* component) {
  if (!component) return;
  auto& subs = Subscribers();
  std::erase_if(subs, [&](const engine::Ref<engine::Component>& r) { return r == component; });
}

// Records from the last Scan stay in place until the next one.
void MobileDebugger::Clear() { Subscribers().clear(); }

void MobileDebugger::Scan(const std::vector<engine::Ref<engine::Component>>& components) {
  Minions().clear();
  for (const auto& ref : components) {
    engine::Component* c = ref.get();
    if (!c) continue;
    const engine::TypeInfo& type = c->GetType();
    // An override registered without the mark keeps its base's; a base's private method
    // is neither listed nor overridden.
    for (const engine::MethodInfo* m : type.VisibleMethods())
      if (const engine::FieldAttribute* a = type.FindMethodAttribute(*m, Command::kName))
        Method(*c, *m, Command::FromJson(a->args));
    for (const engine::FieldInfo* f : type.AllFields()) {
      if (!f->isPublic || f->isStatic) continue;
      if (const engine::FieldAttribute* a = f->FindAttribute(Command::kName)) Field(*c, f->name, Command::FromJson(a->args));
    }
  }
}

// The reference points into a vector and may dangle once another record is added, so use it at
// once, as Field and Method do. Scan gets here only for a marked member, so a component without
// marks has no record.
MobileDebugger::Minion& MobileDebugger::GetMinion(engine::Component& component) {
  auto& minions = Minions();
  for (auto& m : minions)
    if (m.subject == &component) return m;
  minions.push_back(Minion{&component, {}, {}});
  return minions.back();
}

void MobileDebugger::Field(engine::Component& component, const std::string& name, Command attribute) {
  GetMinion(component).fields.push_back({name, std::move(attribute)});
}

void MobileDebugger::Method(engine::Component& component, const engine::MethodInfo& descriptor, Command attribute) {
  GetMinion(component).methods.push_back({&descriptor, std::move(attribute)});
}

}  // namespace CorvalleTools::MobileDebugger
