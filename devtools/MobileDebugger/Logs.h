#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Font;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace CorvalleTools::MobileDebugger {

// Collects the engine's log messages for the console's Logs tab: the messages at or above
// `Severity`, rows for the shown types (newest on top), a count per type.
class Logs : public engine::Behaviour {
  GM_OBJECT(Logs, engine::Behaviour)
 public:
  // Bounds: a long session keeps its newest messages, and the screen and the mailed
  // report stay readable.
  static constexpr std::size_t kMaxItems = 2000;
  static constexpr std::size_t kMaxRows = 100;

  struct Log {
    std::chrono::system_clock::time_point Date;
    std::string Message;
    std::string Trace;
    engine::LogType Type = engine::LogType::Log;
    bool Drawn = false;
    std::uint64_t serial = 0;  // capture number, to find the item a row shows

    // "<sprite name=...>" by type; Assert has none.
    const char* GetTypeString() const;
    // "[h:m:s]" in local time, not zero-padded.
    std::string GetDateString() const;
    // The report line: icon, time, message, "<br/>", trace; message and trace escaped as HTML.
    std::string Build() const;
    void AppendBuild(std::string& out) const;
  };

  struct Filter {
    GM_RECORD(Filter, engine::NoBase)
   public:
    engine::LogType Type = engine::LogType::Log;
    engine::Ref<engine::Text> Text;  // its counter
    engine::Ref<engine::Image> Image;
    int count = 0;
    bool active = true;
    engine::Event<bool> Toggled;  // the new state

    Filter() = default;
    // A copy carries the settings, not the listeners.
    Filter(const Filter& o) : Type(o.Type), Text(o.Text), Image(o.Image), count(o.count), active(o.active) {}
    Filter& operator=(const Filter& o);
    Filter(Filter&&) = default;
    Filter& operator=(Filter&&) = default;

    void Add();
    void Clear();
    void Toggle();
    void Activate();

   private:
    void Show();
  };

  // Editor-set.
  engine::Ref<engine::GameObject> RowTemplate;
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Transform> Holder;
  engine::Ref<engine::Font> Font;
  engine::Color ActiveColor = engine::Color::white();
  engine::Color InactiveColor{0.5f, 0.5f, 0.5f, 1.f};
  float Size = 12.f;
  engine::LogType Severity = engine::LogType::Log;
  std::vector<Filter> Filters;
  // What a row shows besides the message.
  bool Type = true;
  bool Date = true;
  bool Trace = true;

  std::vector<engine::LogType> Types;  // shown
  engine::Event<> Drawn;
  engine::Event<> Filtered;  // raised by nothing; kept for listeners that expect it

  const std::deque<Log>& Items() const { return items_; }
  // Messages forgotten because the ring was full.
  std::uint64_t DroppedCount() const { return dropped_; }
  std::size_t RowCount() const { return texts_.size(); }
  engine::Text* Row(std::size_t index) const;

  void Initialize();
  void HandleLog(const std::string& message, const std::string& trace, engine::LogType type);
  bool AddFilter(engine::LogType type);
  bool RemoveFilter(engine::LogType type);
  bool ToggleFilter(engine::LogType type);
  void ToggleFilter(int index);
  bool TryGetFilter(engine::LogType type, Filter*& filter);
  void Open();
  void Close();
  void Refresh();
  void ClearTexts();
  void ClearItems();
  void ClearFiltersCount();
  std::string Build(const Log& log) const;
  void Resize(float size);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool Shown(engine::LogType type) const;
  void Capture(const std::string& message, const std::string& trace, engine::LogType type, bool draw);
  void DrawItem(Log& item);
  void Redraw();
  engine::Routine DrawRoutine(std::vector<std::uint64_t> serials);
  engine::Routine ResizeRoutine(float size);
  Log* Find(std::uint64_t serial);

  struct RowEntry {
    engine::Ref<engine::Text> text;
    std::uint64_t serial;
  };
  std::deque<Log> items_;
  std::vector<RowEntry> texts_;  // in draw order: the newest row is last here and first on screen
  std::uint64_t nextSerial_ = 1;
  std::uint64_t dropped_ = 0;
  engine::EventToken subscription_ = 0;
  bool handling_ = false;
  engine::RoutineHandle drawing_, resizing_;
};

}  // namespace CorvalleTools::MobileDebugger
