#pragma once
#include <string>
#include <string_view>

namespace engine::MailText {

// The text without carriage returns and line feeds (a header value must not start a new header).
std::string StripLineBreaks(std::string_view text);
// One plain address "local@domain": no spaces, no list, no display name, no angle brackets.
bool IsValidAddress(std::string_view address);
// A header value as an RFC 2047 UTF-8 base64 encoded word, or the text itself when it is
// plain printable ASCII.
std::string EncodeHeader(std::string_view utf8);
std::string Base64(std::string_view bytes);

}  // namespace engine::MailText
