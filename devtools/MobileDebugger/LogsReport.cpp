#include "devtools/MobileDebugger/LogsReport.h"

#include <ctime>
#include <vector>

#include "devtools/MobileDebugger/Email.h"
#include "devtools/MobileDebugger/HtmlText.h"
#include "engine/core/Debug.h"
#include "engine/services/Application.h"
#include "engine/services/SystemInfo.h"

namespace CorvalleTools::MobileDebugger {

namespace {
constexpr const char* kBreak = "<br/>";
constexpr const char* kRule = "====================";
}  // namespace

LogsReport::Info LogsReport::Info::Current() {
  Info i;
  i.productName = engine::Application::productName();
  i.version = engine::Application::version();
  i.identifier = engine::Application::identifier();
  i.platform = engine::ToString(engine::Application::platform());
  i.deviceId = engine::SystemInfo::deviceUniqueIdentifier();
  i.engineVersion = engine::Application::engineVersion();
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  i.sentAt = buf;
  return i;
}

std::string LogsReport::Subject(const std::string& productName) { return "Varno Logs report from " + productName; }

std::string LogsReport::Body(const std::deque<Logs::Log>& items, std::uint64_t dropped, const Info& info,
                             std::size_t maxBytes) {
  using HtmlText::Escape;
  std::string out = "<b>VARNO LOGS REPORT 🖨</b>";
  out += kBreak;
  out += kBreak;
  out += "INFORMATION";
  out += kBreak;
  const std::pair<const char*, const std::string*> facts[] = {
      {"ProductName", &info.productName}, {"ProductVersion", &info.version}, {"ProductID", &info.identifier},
      {"Platform", &info.platform},       {"DeviceID", &info.deviceId},      {"EngineVersion", &info.engineVersion}};
  for (const auto& [label, value] : facts) {
    out += "<b>";
    out += label;
    out += "</b>";
    out += Escape(*value);
    out += kBreak;
  }
  out += "Sent at " + Escape(info.sentAt);
  out += kBreak;
  out += kBreak;
  out += " LOGS";
  out += kBreak;
  out += kRule;
  out += kBreak;

  // The newest items that fit, written oldest first.
  std::vector<std::string> lines;
  std::size_t used = out.size();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    std::string line = it->Build();
    if (used + line.size() > maxBytes) break;
    used += line.size();
    lines.push_back(std::move(line));
  }
  const std::uint64_t leftOut = dropped + (items.size() - lines.size());
  if (leftOut > 0) {
    out += "(" + std::to_string(leftOut) + " older messages are not in this report)";
    out += kBreak;
  }
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) out += *it;
  out += kRule;
  out += kBreak;
  out += kBreak;
  out += "Thanks for using Varno zibzob.. ❤";
  return out;
}

bool LogsReport::Send(const Logs& logs, Email& email, const std::string& receiver, bool withScreenshot) {
  const Info info = Info::Current();
  const bool started =
      email.Send(receiver, Subject(info.productName), Body(logs.Items(), logs.DroppedCount(), info), withScreenshot);
  // The receiver is account data: it stays out of the log.
  if (started) engine::Debug::Log("Trying to send Logs sent to the configured receiver...");
  return started;
}

}  // namespace CorvalleTools::MobileDebugger
