#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text entry. A press on it selects it; while selected, typed characters are
// appended and backspace removes the last one; return or escape, a press elsewhere,
// selecting another field or disabling this one ends the edit and deselects it. The text
// shows in `textComponent`. At most one field is selected at a time.
class InputField : public Behaviour, public IPointerDownHandler {
  GM_OBJECT(InputField, Behaviour)
 public:
  Ref<Text> textComponent;

  const std::string& text() const { return text_; }
  // Raises onValueChanged when the text differs.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  // The colour of the shown text.
  Color textColor() const;
  void SetTextColor(Color c);

  bool isFocused() const { return focused_; }
  // Raises onSelect with the text (nothing when already selected).
  void Select();
  // Raises onEndEdit, then onDeselect, with the text (nothing when not selected).
  void Deselect();

  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }
  Event<const std::string&>& onSelect() { return onSelect_; }
  Event<const std::string&>& onDeselect() { return onDeselect_; }

  void OnPointerDown(const PointerEventData& data) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Show();
  void Edit(std::string text);

  std::string text_;
  bool focused_ = false;
  int pressedFrame_ = -1;
  Event<const std::string&> onValueChanged_, onEndEdit_, onSelect_, onDeselect_;
};

}  // namespace engine
