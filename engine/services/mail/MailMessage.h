#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MailAttachment {
  std::string fileName;     // the name the receiver sees
  std::string contentType;  // e.g. "image/png"
  std::vector<std::uint8_t> bytes;
};

// One mail: a plain-text body with an HTML alternative, and attachments. Addresses are
// bare ("name@host"); the sender is the account's address.
struct MailMessage {
  std::string to;
  std::string subject;  // UTF-8
  std::string textBody;
  std::string htmlBody;
  std::vector<MailAttachment> attachments;
};

}  // namespace engine
