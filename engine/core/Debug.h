#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Levels in the engine's own numbering.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
  LogType type;
  std::string text;
  std::string stackTrace;  // context: the object or routine that raised it, when known
};

// The log hub: every message goes to the console (when on) and to MessageReceived.
class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogAssertion(std::string_view text);
  static void LogException(const std::exception& e, std::string_view context = {});
  static void LogException(std::string_view what, std::string_view context = {});
  static void Write(LogType type, std::string_view text, std::string_view context = {});

  static Event<const LogMessage&>& MessageReceived();
  static void SetConsoleOutput(bool on);
  static bool ConsoleOutput();
};

const char* ToString(LogType type);

// Records every message while alive; tests read it back.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogMessage>& Messages() const { return messages_; }
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(LogType type) const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogType type, std::string_view fragment) const;
  int Count(LogType type) const;
  void Clear() { messages_.clear(); }

 private:
  std::vector<LogMessage> messages_;
  EventToken token_ = 0;
};

}  // namespace engine
