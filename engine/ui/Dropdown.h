#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;
class RectTransform;
class Text;

struct DropdownOption {
  GM_RECORD(DropdownOption, NoBase)
 public:
  std::string text;
};

// A choice among text options. The caption shows the chosen option; a click opens the
// list (`listRect`, whose size is the caller's), filled with one copy of `itemTemplate`
// per option, top to bottom; a click on an item chooses it and closes the list.
class Dropdown : public Behaviour, public IPointerClickHandler {
  GM_OBJECT(Dropdown, Behaviour)
 public:
  Ref<Text> captionText;
  Ref<RectTransform> listRect;
  // An object with a Text (on it or below): the look of one item.
  Ref<GameObject> itemTemplate;
  std::vector<DropdownOption> options;

  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);

  // The chosen index, clamped to the options (0 with none).
  int value() const { return value_; }
  // Raises onValueChanged when the index changed.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  Event<int>& onValueChanged() { return onValueChanged_; }
  // Writes the chosen option into the caption.
  void RefreshShownValue();

  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& data) override;
  void Start() override;
  void OnDisable() override;

 private:
  friend class DropdownItem;
  void Set(int index, bool notify);
  void Choose(int index);
  void ClearItems();

  int value_ = 0;
  bool expanded_ = false;
  std::vector<Ref<GameObject>> items_;
  Event<int> onValueChanged_;
};

// One item of an open dropdown list: a click chooses its option.
class DropdownItem : public Behaviour, public IPointerClickHandler {
  GM_OBJECT(DropdownItem, Behaviour)
 public:
  Ref<Dropdown> dropdown;
  int index = 0;
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
