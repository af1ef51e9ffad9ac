/*
 * Splits a vector over one input row per axis and joins it again on each edit. Load hides all
 * rows, then fills, links and shows the two or three it needs; an edit in any of them calls
 * Compile, which rebuilds the whole vector from the rows and passes it to Edit.
 */
#include "devtools/MobileDebugger/VectorAgent.h"

#include "engine/object/GameObject.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(VectorAgent, "CorvalleTools.MobileDebugger.VectorAgent") {
  t.Field("Inputs", &VectorAgent::Inputs);
}

namespace {
const char* const kAxes[] = {"x", "y", "z"};

// Gives 0 for a value that is not an object or an axis that is absent or not a number; i must be 0
// to 2.
float Axis(const engine::Json& v, int i) {
  auto it = v.is_object() ? v.find(kAxes[i]) : v.end();
  return it != v.end() && it->is_number() ? it->get<float>() : 0.f;
}
}  // namespace

void VectorAgent::Load() {
  for (auto& in : Inputs)
    if (in) in->gameObject()->SetActive(false);
  X = Y = Z = 0.f;
  Agent::Load();
  const engine::Json v = Value();
  _count = Kind() == engine::FieldKind::Vector3 ? 3 : 2;
  // The old tokens must be released before assign overwrites them, or a reload would leave rows
  // calling Compile twice.
  for (std::size_t t = 0; t < tokens_.size() && t < Inputs.size(); ++t)
    if (Inputs[t]) Inputs[t]->Edited.Unsubscribe(tokens_[t]);
  tokens_.assign(Inputs.size(), 0);
  for (int i = 0; i < _count && i < static_cast<int>(Inputs.size()); ++i) {
    InputFieldAgent* in = Inputs[static_cast<std::size_t>(i)].get();
    if (!in) continue;
    in->gameObject()->SetActive(true);
    const double c = Axis(v, i);
    // Value, link and field name are all set before the row's own Load runs.
    in->_value = c;
    in->ShowValue(in->_value);
    tokens_[static_cast<std::size_t>(i)] = in->Edited.Subscribe([this] { Compile(); });
    in->_linked = true;
    in->Field = kAxes[i];
    in->Load();
  }
}

// Editing y to 5 in (1, 2, 3) sends (1, 5, 3). A row without a numeric value counts as 0.
void VectorAgent::Compile() {
  auto held = [&](std::size_t i) {
    const InputFieldAgent* in = i < Inputs.size() ? Inputs[i].get() : nullptr;
    return in && in->_value.is_number() ? in->_value.get<float>() : 0.f;
  };
  X = held(0);
  Y = held(1);
  if (Inputs.size() > 2 && Inputs[2] && Inputs[2]->gameObject()->activeSelf()) Z = held(2);
  // A two-component value is sent without a z key.
  if (_count == 3) Edit(engine::Json{{"x", X}, {"y", Y}, {"z", Z}});
  else Edit(engine::Json{{"x", X}, {"y", Y}});
}

}  // namespace CorvalleTools::MobileDebugger
