#include "devtools/MobileDebugger/Infos.h"

#include "engine/scene/Instantiate.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(InfoGroupUI, "CorvalleTools.MobileDebugger.InfoGroupUI") {
  t.Field("InfoNameText", &InfoGroupUI::InfoNameText);
  t.Field("InfoValueText", &InfoGroupUI::InfoValueText);
  t.Field("BarImage", &InfoGroupUI::BarImage);
}

GM_REGISTER(Infos, "CorvalleTools.MobileDebugger.Infos") {
  t.Field("RowTemplate", &Infos::RowTemplate);
  t.Field("font", &Infos::font);
}

void Infos::Clear() {
  for (auto& g : _groups)
    if (g) engine::Object::Destroy(g->gameObject());
  _groups.clear();
}

InfoGroupUI* Infos::Create(const std::string& name, const std::string& content) {
  if (!RowTemplate) return nullptr;
  engine::GameObject* go = engine::Instantiate(*RowTemplate, transform());
  auto* row = go->GetComponent<InfoGroupUI>();
  if (!row) {
    engine::Object::Destroy(go);
    return nullptr;
  }
  go->SetActive(true);
  for (engine::Text* t : {row->InfoNameText.get(), row->InfoValueText.get()})
    if (t) {
      if (font) t->SetFont(font.get());
    }
  if (row->InfoNameText) row->InfoNameText->SetText(name);
  if (row->InfoValueText) row->InfoValueText->SetText(content);
  _groups.emplace_back(row);
  return row;
}

}  // namespace CorvalleTools::MobileDebugger
