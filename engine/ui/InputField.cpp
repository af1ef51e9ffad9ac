/*
 * Holds an editable string, shows it through a Text component and edits it from the keyboard while
 * focused. A pointer press leads to Select, Update turns a frame's keys into at most one Edit, and
 * Return, Escape, a press elsewhere or disabling leads to Deselect. Selected is shared by all
 * fields, so that focusing one can release another.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/services/ResetAtTeardown.h"

namespace engine {

GM_REGISTER(InputField, "InputField") {
  t.Field("textComponent", &InputField::textComponent);
  t.Field("text", &InputField::text_);
}

namespace {
Ref<InputField>& Selected() {
  static Ref<InputField> selected;
  return selected;
}
ResetAtTeardown resetSelected([] { Selected().Reset(); });

// Drops the last UTF-8 code point.
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    const auto byte = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Continuation bytes look like 10xxxxxx, so popping goes on until another kind of byte is
    // removed: for C3 A9 both bytes go.
    if ((byte & 0xC0) != 0x80) break;
  }
}

bool PointerWentDown() {
  if (Input::GetMouseButtonDown(0)) return true;
  for (const Touch& t : Input::touches())
    if (t.phase == TouchPhase::Began) return true;
  return false;
}
}  // namespace

void InputField::Start() { Show(); }

void InputField::Show() {
  if (Text* t = textComponent.get()) t->SetText(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::SetText(std::string text) {
  // Equal text raises no event, so a listener setting the same value again does not recurse.
  if (text == text_) return;
  Edit(std::move(text));
}

void InputField::Edit(std::string text) {
  SetTextWithoutNotify(std::move(text));
  const std::string now = text_;  // a listener may change the text again
  onValueChanged_.Raise(now);
}

Color InputField::textColor() const {
  const Text* t = textComponent.get();
  return t ? t->color() : Color::white();
}

void InputField::SetTextColor(Color c) {
  if (Text* t = textComponent.get()) t->SetColor(c);
}

void InputField::Select() {
  if (focused_ || !isActiveAndEnabled()) return;
  // The other field's end-edit and deselect listeners run before this one takes focus.
  if (InputField* other = Selected().get(); other && other != this) other->Deselect();
  Selected() = this;
  resetSelected.Arm();
  focused_ = true;
  const std::string now = text_;
  onSelect_.Raise(now);
}

void InputField::Deselect() {
  if (!focused_) return;
  // Cleared before the events, so a listener that calls Deselect again returns at once.
  focused_ = false;
  if (Selected().get() == this) Selected().Reset();
  const std::string now = text_;
  onEndEdit_.Raise(now);
  onDeselect_.Raise(now);
}

void InputField::OnPointerDown(const PointerEventData&) {
  // Recorded even when already focused, or LateUpdate would take this press for one elsewhere.
  pressedFrame_ = Time::frameCount();
  Select();
}

void InputField::Update() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
    Deselect();
    return;
  }
  std::string edited = text_;
  if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(edited);
  // Drops control characters and DEL; the unsigned cast keeps UTF-8 bytes from 0x80 up, which are
  // negative where char is signed.
  for (char c : Input::inputString())
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) edited += c;
  if (edited != text_) Edit(std::move(edited));
}

void InputField::LateUpdate() {
  // Pointer events are delivered during Update, so by now a press on this field has
  // been seen; any other press this frame was elsewhere.
  if (focused_ && pressedFrame_ != Time::frameCount() && PointerWentDown()) Deselect();
}

void InputField::OnDisable() { Deselect(); }

}  // namespace engine
