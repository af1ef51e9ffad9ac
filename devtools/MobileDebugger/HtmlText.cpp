#include "devtools/MobileDebugger/HtmlText.h"

#include <array>

namespace CorvalleTools::MobileDebugger::HtmlText {

void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += "<br/>";
        break;
      case '\n': out += "<br/>"; break;
      default: out += c;
    }
  }
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  AppendEscaped(out, text);
  return out;
}

std::string ToPlainText(std::string_view html) {
  static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities{
      {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}}};
  std::string out;
  out.reserve(html.size());
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const std::size_t end = html.find('>', i);
      if (end == std::string_view::npos) break;
      const std::string_view tag = html.substr(i, end - i + 1);
      if (tag == "<br/>" || tag == "<br>") out += '\n';
      i = end + 1;
      continue;
    }
    if (html[i] == '&') {
      bool matched = false;
      for (const auto& [name, ch] : kEntities)
        if (html.substr(i, name.size()) == name) {
          out += ch;
          i += name.size();
          matched = true;
          break;
        }
      if (matched) continue;
    }
    out += html[i++];
  }
  return out;
}

}  // namespace CorvalleTools::MobileDebugger::HtmlText
