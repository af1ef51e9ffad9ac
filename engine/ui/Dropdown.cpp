/*
 * Runs a dropdown list. Opening it clones the template once per option; a click on a clone goes
 * through its DropdownItem back to the owning dropdown, which closes the list and then stores the
 * index. The setters all go through one private method that clamps, refreshes the caption and
 * raises the event last. The expanded flag makes repeated show or hide calls harmless.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

GM_REGISTER(DropdownOption, "DropdownOption") { t.Field("text", &DropdownOption::text); }

GM_REGISTER(Dropdown, "Dropdown") {
  t.Field("captionText", &Dropdown::captionText);
  t.Field("listRect", &Dropdown::listRect);
  t.Field("itemTemplate", &Dropdown::itemTemplate);
  t.Field("options", &Dropdown::options);
  // Bound to the field itself, so a loaded index isn't clamped until Start passes it to Set.
  t.Field("value", &Dropdown::value_);
}

GM_REGISTER(DropdownItem, "DropdownItem") {
  t.Field("dropdown", &DropdownItem::dropdown);
  t.Field("index", &DropdownItem::index);
}

void Dropdown::Start() {
  // A list opened before Start ran stays open.
  if (RectTransform* list = listRect.get(); list && !expanded_) list->gameObject()->SetActive(false);
  if (GameObject* item = itemTemplate.get()) item->SetActive(false);
  Set(value_, false);
}

void Dropdown::ClearOptions() {
  // Emptied first, so Set finds no options and blanks the caption.
  options.clear();
  Set(0, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t});
  // The index stays as it was, but the caption may change: after a clear, index 0 now has a text
  // to show.
  RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
  // With no options this is 0 rather than -1, which keeps the clamp range valid. With three
  // options, 7 becomes 2 and -1 becomes 0.
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int next = std::clamp(index, 0, last);
  const bool changed = next != value_;
  value_ = next;
  RefreshShownValue();
  // Raised last, so a listener sees the new value and caption.
  if (changed && notify) onValueChanged_.Raise(value_);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.get();
  if (!caption) return;
  // The options are public and can shrink without passing through Set, so the index is checked
  // again here.
  const bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->SetText(has ? options[value_].text : std::string());
}

void Dropdown::ClearItems() {
  for (Ref<GameObject>& item : items_)
    if (GameObject* go = item.get()) Object::Destroy(go);
  items_.clear();
}

void Dropdown::Show() {
  RectTransform* list = listRect.get();
  if (expanded_ || !list || !isActiveAndEnabled()) return;
  ClearItems();
  list->gameObject()->SetActive(true);
  if (GameObject* tmpl = itemTemplate.get()) {
    float top = 0.f;
    for (std::size_t i = 0; i < options.size(); ++i) {
      GameObject* item = Instantiate(*tmpl, list);
      item->SetName("Item " + std::to_string(i) + ": " + options[i].text);
      // Start switches the template off, so each copy is switched on explicitly.
      item->SetActive(true);
      if (Text* label = item->GetComponentInChildren<Text>()) label->SetText(options[i].text);
      auto* pick = item->GetComponent<DropdownItem>();
      if (!pick) pick = item->AddComponent<DropdownItem>();
      pick->dropdown = this;
      pick->index = static_cast<int>(i);
      // Stacked from the list's top edge down, each as tall as the template.
      if (auto* rt = dynamic_cast<RectTransform*>(item->transform())) {
        // With the vertical anchors and the pivot at 1, y counts from the list's top edge: rows 30
        // high sit at 0, -30 and -60.
        rt->SetAnchorMin(Vector2(rt->anchorMin().x, 1.f));
        rt->SetAnchorMax(Vector2(rt->anchorMax().x, 1.f));
        rt->SetPivot(Vector2(rt->pivot().x, 1.f));
        rt->SetAnchoredPosition(Vector2(rt->anchoredPosition().x, -top));
        top += rt->rect().height;
      }
      items_.push_back(item);
    }
  }
  expanded_ = true;
}

void Dropdown::Hide() {
  if (!expanded_) return;
  expanded_ = false;
  ClearItems();
  if (RectTransform* list = listRect.get()) list->gameObject()->SetActive(false);
}

void Dropdown::Choose(int index) {
  // Closing comes first, so onValueChanged listeners find the dropdown collapsed.
  Hide();
  SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (expanded_) Hide();
  else Show();
}

// Together with the active check in Show, this keeps the list closed while the dropdown is
// disabled.
void Dropdown::OnDisable() { Hide(); }

void DropdownItem::OnPointerClick(const PointerEventData&) {
  if (Dropdown* d = dropdown.get()) d->Choose(index);
}

}  // namespace engine
