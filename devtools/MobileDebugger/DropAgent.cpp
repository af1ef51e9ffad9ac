#include "devtools/MobileDebugger/DropAgent.h"

#include <string>

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(DropAgent, "CorvalleTools.MobileDebugger.DropAgent") {
  t.Field("Dropdown", &DropAgent::Dropdown);
  t.Field("Content", &DropAgent::Content);
}

void DropAgent::Load() {
  Agent::Load();
  engine::Dropdown* drop = Dropdown.get();
  if (drop) drop->ClearOptions();
  if (Valid()) {
    const engine::FieldInfo* f = GetField();
    Type = f ? f->Enum() : nullptr;
    Values.clear();
    if (Type)
      for (auto& [name, v] : Type->values) Values.push_back(v);
  }
  if (!drop) return;
  std::vector<std::string> names;
  for (long long v : Values) {
    const std::string* n = Type ? Type->NameOf(v) : nullptr;
    names.push_back(n ? *n : std::to_string(v));
  }
  drop->AddOptions(names);
  if (engine::RectTransform* list = Content.get()) {
    engine::Vector2 size = list->sizeDelta();
    size.y = 100.f * static_cast<float>(Values.size());
    list->SetSizeDelta(size);
  }
  // The list opens on the value the member holds, without counting as an edit.
  int start = 0;
  const engine::Json v = Value();
  for (std::size_t i = 0; i < Values.size(); ++i)
    if (v.is_number_integer() && v.get<long long>() == Values[i]) start = static_cast<int>(i);
  drop->SetValueWithoutNotify(start);
  drop->onValueChanged().Unsubscribe(changed_);
  changed_ = drop->onValueChanged().Subscribe([this](int) { DropEdit(); });
}

void DropAgent::DropEdit() {
  engine::Dropdown* drop = Dropdown.get();
  if (!drop) return;
  const int i = drop->value();
  if (i >= 0 && static_cast<std::size_t>(i) < Values.size()) Edit(Values[static_cast<std::size_t>(i)]);
}

}  // namespace CorvalleTools::MobileDebugger
