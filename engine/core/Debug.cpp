/*
 * Sends each log message to the console, when that is on, and then to the subscribers of one
 * shared event. The Log functions differ only in the level and context they hand to Write.
 * LogCapture is such a subscriber: it stores copies in order of arrival, and its queries scan that
 * list.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
bool& consoleFlag() {
  static bool on = [] {
    // Read once, on first use. Unset, empty or starting with '0' leaves the console on; "1" turns
    // it off. SetConsoleOutput can change the result later.
    const char* quiet = std::getenv("GRAVELMARCH_QUIET_LOG");
    return !(quiet && *quiet && *quiet != '0');
  }();
  return on;
}
}  // namespace

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "Log";
}

Event<const LogMessage&>& Debug::MessageReceived() {
  // Built on first call, so code that logs during static initialisation still finds a working
  // event.
  static Event<const LogMessage&> event;
  return event;
}

void Debug::SetConsoleOutput(bool on) { consoleFlag() = on; }
bool Debug::ConsoleOutput() { return consoleFlag(); }

void Debug::Write(LogType type, std::string_view text, std::string_view context) {
  // The views may lack a terminating zero, so they are copied into strings before c_str() is
  // printed.
  LogMessage msg{type, std::string(text), std::string(context)};
  if (consoleFlag()) {
    FILE* out = (type == LogType::Log) ? stdout : stderr;
    if (type == LogType::Log)
      std::fprintf(out, "%s\n", msg.text.c_str());
    else if (msg.stackTrace.empty())
      std::fprintf(out, "[%s] %s\n", ToString(type), msg.text.c_str());
    else
      std::fprintf(out, "[%s] %s (%s)\n", ToString(type), msg.text.c_str(), msg.stackTrace.c_str());
    // Flushed per message so that the text is out even if the program then crashes.
    std::fflush(out);
  }
  // Raised with the console off as well. A handler that logs enters Write again.
  MessageReceived().Raise(msg);
}

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogAssertion(std::string_view text) { Write(LogType::Assert, text); }
void Debug::LogException(const std::exception& e, std::string_view context) {
  Write(LogType::Exception, e.what(), context);
}
void Debug::LogException(std::string_view what, std::string_view context) {
  Write(LogType::Exception, what, context);
}

LogCapture::LogCapture() {
  // The handler holds this object's address, so the destructor has to unsubscribe it.
  token_ = Debug::MessageReceived().Subscribe([this](const LogMessage& m) { messages_.push_back(m); });
}
LogCapture::~LogCapture() { Debug::MessageReceived().Unsubscribe(token_); }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (auto& m : messages_) out.push_back(m.text);
  return out;
}
std::vector<std::string> LogCapture::Texts(LogType type) const {
  std::vector<std::string> out;
  for (auto& m : messages_)
    if (m.type == type) out.push_back(m.text);
  return out;
}
bool LogCapture::Contains(std::string_view fragment) const {
  // Case matters, and an empty fragment matches any recorded message.
  for (auto& m : messages_)
    if (m.text.find(fragment) != std::string::npos) return true;
  return false;
}
bool LogCapture::Contains(LogType type, std::string_view fragment) const {
  for (auto& m : messages_)
    if (m.type == type && m.text.find(fragment) != std::string::npos) return true;
  return false;
}
int LogCapture::Count(LogType type) const {
  int n = 0;
  for (auto& m : messages_) n += m.type == type;
  return n;
}

}  // namespace engine
