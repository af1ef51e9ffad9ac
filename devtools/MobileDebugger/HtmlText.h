#pragma once
#include <string>
#include <string_view>

namespace CorvalleTools::MobileDebugger::HtmlText {

// Text made safe inside HTML: markup characters as entities, each line break as "<br/>".
std::string Escape(std::string_view text);
void AppendEscaped(std::string& out, std::string_view text);
// The plain-text reading of our own report markup: "<br/>" as a line break, other tags
// dropped, the entities Escape writes turned back.
std::string ToPlainText(std::string_view html);

}  // namespace CorvalleTools::MobileDebugger::HtmlText
