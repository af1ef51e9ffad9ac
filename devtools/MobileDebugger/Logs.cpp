#include "devtools/MobileDebugger/Logs.h"

#include <algorithm>
#include <ctime>

#include "devtools/MobileDebugger/HtmlText.h"
#include "engine/object/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(Logs::Filter, "CorvalleTools.MobileDebugger.Logs.Filter") {
  t.Field("Type", &Logs::Filter::Type);
  t.Field("Text", &Logs::Filter::Text);
  t.Field("Image", &Logs::Filter::Image);
  t.Field("count", &Logs::Filter::count);
  t.Field("active", &Logs::Filter::active);
}

GM_REGISTER(Logs, "CorvalleTools.MobileDebugger.Logs") {
  t.Field("RowTemplate", &Logs::RowTemplate);
  t.Field("Panel", &Logs::Panel);
  t.Field("Holder", &Logs::Holder);
  t.Field("Font", &Logs::Font);
  t.Field("ActiveColor", &Logs::ActiveColor);
  t.Field("InactiveColor", &Logs::InactiveColor);
  t.Field("Size", &Logs::Size);
  t.Field("Severity", &Logs::Severity);
  t.Field("Filters", &Logs::Filters);
  t.Field("Type", &Logs::Type);
  t.Field("Date", &Logs::Date);
  t.Field("Trace", &Logs::Trace);
}

// ---- Logs.Log

const char* Logs::Log::GetTypeString() const {
  switch (Type) {
    case engine::LogType::Error:
    case engine::LogType::Exception: return "<sprite name=error>";
    case engine::LogType::Warning: return "<sprite name=warning>";
    case engine::LogType::Log: return "<sprite name=log>";
    case engine::LogType::Assert: return "";
  }
  return "";
}

std::string Logs::Log::GetDateString() const {
  const std::time_t t = std::chrono::system_clock::to_time_t(Date);
  std::tm tm{};
  localtime_r(&t, &tm);
  return "[" + std::to_string(tm.tm_hour) + ":" + std::to_string(tm.tm_min) + ":" + std::to_string(tm.tm_sec) + "]";
}

void Logs::Log::AppendBuild(std::string& out) const {
  out += GetTypeString();
  out += ' ';
  out += GetDateString();
  out += ' ';
  HtmlText::AppendEscaped(out, Message);
  out += "<br/>";
  HtmlText::AppendEscaped(out, Trace);
}

std::string Logs::Log::Build() const {
  std::string out;
  AppendBuild(out);
  return out;
}

// ---- Logs.Filter

Logs::Filter& Logs::Filter::operator=(const Filter& o) {
  Type = o.Type;
  Text = o.Text;
  Image = o.Image;
  count = o.count;
  active = o.active;
  return *this;
}

void Logs::Filter::Show() {
  if (engine::Text* t = Text.get()) t->SetText(std::to_string(count));
}
void Logs::Filter::Add() {
  ++count;
  Show();
}
void Logs::Filter::Clear() {
  count = 0;
  Show();
}
void Logs::Filter::Toggle() {
  active = !active;
  Toggled.Raise(active);
}
void Logs::Filter::Activate() {
  active = true;
  Toggled.Raise(true);
}

// ---- Logs

void Logs::Initialize() {
  if (!subscription_)
    subscription_ = engine::Debug::MessageReceived().Subscribe(
        [this](const engine::LogMessage& m) { HandleLog(m.text, m.stackTrace, m.type); });
  for (std::size_t i = 0; i < Filters.size(); ++i) {
    Filters[i].Toggled.Subscribe([this, i](bool on) {
      Filter& f = Filters[i];
      if (engine::Image* image = f.Image.get()) image->SetColor(on ? ActiveColor : InactiveColor);
      if (on) AddFilter(f.Type);
      else RemoveFilter(f.Type);
    });
    Filters[i].Activate();
  }
}

void Logs::OnDestroy() { engine::Debug::MessageReceived().Unsubscribe(subscription_); }

void Logs::OnEnable() { Refresh(); }

bool Logs::Shown(engine::LogType type) const { return std::find(Types.begin(), Types.end(), type) != Types.end(); }

void Logs::HandleLog(const std::string& message, const std::string& trace, engine::LogType type) {
  // The threshold compares the engine's numbering: with Log, exceptions (4) are dropped too.
  if (static_cast<int>(type) > static_cast<int>(Severity)) return;
  // A message raised while one is handled (a row that logs, a failing handler) is kept
  // without drawing, so the handler never runs inside itself.
  if (handling_) {
    Capture(message, trace, type, false);
    return;
  }
  handling_ = true;
  try {
    Capture(message, trace, type, true);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e, "the log collector");
  } catch (...) {
    engine::Debug::LogException("unknown exception", "the log collector");
  }
  handling_ = false;
}

void Logs::Capture(const std::string& message, const std::string& trace, engine::LogType type, bool draw) {
  if (items_.size() >= kMaxItems) {
    items_.pop_front();
    ++dropped_;
  }
  Log& item = items_.emplace_back();
  item.Date = std::chrono::system_clock::now();
  item.Message = message;
  item.Trace = trace;
  item.Type = type;
  item.serial = nextSerial_++;
  for (Filter& f : Filters)
    if (f.Type == type) {
      f.Add();
      break;
    }
  if (draw && Shown(type)) DrawItem(item);
}

Logs::Log* Logs::Find(std::uint64_t serial) {
  if (items_.empty() || serial < items_.front().serial || serial > items_.back().serial) return nullptr;
  return &items_[static_cast<std::size_t>(serial - items_.front().serial)];
}

engine::Text* Logs::Row(std::size_t index) const { return index < texts_.size() ? texts_[index].text.get() : nullptr; }

void Logs::DrawItem(Log& item) {
  engine::GameObject* templ = RowTemplate.get();
  engine::Transform* holder = Holder.get();
  if (!templ || !holder) return;
  engine::Text* text = nullptr;
  // At the cap the oldest row takes the new message, so the screen keeps a fixed number.
  if (texts_.size() >= kMaxRows) {
    RowEntry oldest = texts_.front();
    texts_.erase(texts_.begin());
    if (Log* shown = Find(oldest.serial)) shown->Drawn = false;
    text = oldest.text.get();
  }
  if (!text) {
    engine::GameObject* row = engine::Instantiate(*templ, holder);
    text = row->GetComponentInChildren<engine::Text>(true);
    if (!text) {
      engine::Object::Destroy(row);
      return;
    }
  }
  engine::GameObject* row = text->gameObject();
  row->transform()->SetAsFirstSibling();
  row->SetActive(true);
  text->SetFont(Font.get());
  text->SetFontSize(Size);
  texts_.push_back({text, item.serial});
  text->SetText(Build(item));
  item.Drawn = true;
}

bool Logs::AddFilter(engine::LogType type) {
  if (Shown(type)) return false;
  Types.push_back(type);
  Redraw();
  return true;
}

bool Logs::RemoveFilter(engine::LogType type) {
  const auto it = std::find(Types.begin(), Types.end(), type);
  if (it == Types.end()) return false;
  Types.erase(it);
  Redraw();
  return true;
}

bool Logs::ToggleFilter(engine::LogType type) {
  if (RemoveFilter(type)) return false;
  AddFilter(type);
  return true;
}

void Logs::ToggleFilter(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < Filters.size()) Filters[static_cast<std::size_t>(index)].Toggle();
}

bool Logs::TryGetFilter(engine::LogType type, Filter*& filter) {
  for (Filter& f : Filters)
    if (f.Type == type) {
      filter = &f;
      return true;
    }
  filter = nullptr;
  return false;
}

void Logs::Open() {
  Redraw();
  if (isActiveAndEnabled()) {
    StopRoutine(resizing_);
    resizing_ = StartRoutine(ResizeRoutine(Size));
  }
}

void Logs::Close() { ClearTexts(); }

void Logs::Refresh() { Redraw(); }

void Logs::Redraw() {
  ClearTexts();
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  // Only the newest shown items that fit on screen, oldest first so the newest ends on top.
  std::vector<std::uint64_t> serials;
  for (auto it = items_.rbegin(); it != items_.rend() && serials.size() < kMaxRows; ++it)
    if (Shown(it->Type)) serials.push_back(it->serial);
  std::reverse(serials.begin(), serials.end());
  StopRoutine(drawing_);
  drawing_ = StartRoutine(DrawRoutine(std::move(serials)));
}

engine::Routine Logs::DrawRoutine(std::vector<std::uint64_t> serials) {
  for (std::uint64_t s : serials) {
    co_await engine::NextFrame{};
    if (Log* item = Find(s); item && !item->Drawn && Shown(item->Type)) DrawItem(*item);
  }
  Drawn.Raise();
}

engine::Routine Logs::ResizeRoutine(float size) {
  for (std::size_t i = texts_.size(); i-- > 0;) {
    co_await engine::NextFrame{};
    if (i < texts_.size())
      if (engine::Text* t = texts_[i].text.get()) t->SetFontSize(size);
  }
}

void Logs::ClearTexts() {
  for (RowEntry& r : texts_)
    if (engine::Text* t = r.text.get()) engine::Object::Destroy(t->gameObject());
  texts_.clear();
  for (Log& item : items_) item.Drawn = false;
}

void Logs::ClearItems() {
  items_.clear();
  ClearFiltersCount();
}

void Logs::ClearFiltersCount() {
  for (Filter& f : Filters) f.Clear();
}

std::string Logs::Build(const Log& log) const {
  std::string out = "<b>";
  if (Type) {
    out += log.GetTypeString();
    out += ' ';
  }
  if (Date) {
    out += log.GetDateString();
    out += ' ';
  }
  out += log.Message;
  out += "</b>";
  if (Trace) {
    out += '\n';
    out += log.Trace;
  }
  return out;
}

void Logs::Resize(float size) {
  Size = size;
  if (isActiveAndEnabled()) {
    StopRoutine(resizing_);
    resizing_ = StartRoutine(ResizeRoutine(size));
  }
}

}  // namespace CorvalleTools::MobileDebugger
