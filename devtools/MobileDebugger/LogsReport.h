#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "devtools/MobileDebugger/Logs.h"

namespace CorvalleTools::MobileDebugger {

class Email;

// The console's HTML log report: an information header, every captured item in capture
// order (whatever the filters show), a closing line.
class LogsReport {
 public:
  // A report past this size leaves its oldest items out and says how many.
  static constexpr std::size_t kMaxBytes = 1 << 20;

  struct Info {
    std::string productName, version, identifier, platform, deviceId, engineVersion;
    std::string sentAt;  // UTC, "yyyy-MM-dd HH:mm:ss"
    static Info Current();
  };

  static std::string Body(const std::deque<Logs::Log>& items, std::uint64_t dropped, const Info& info,
                          std::size_t maxBytes = kMaxBytes);
  static std::string Subject(const std::string& productName);
  // Builds the report of `logs` and hands it to the mailer; the receiver is the account's
  // when empty. False when the mailer refused it.
  static bool Send(const Logs& logs, Email& email, const std::string& receiver, bool withScreenshot);
};

}  // namespace CorvalleTools::MobileDebugger
