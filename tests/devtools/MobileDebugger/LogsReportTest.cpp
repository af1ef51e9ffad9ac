#include "devtools/MobileDebugger/LogsReport.h"

#include <gtest/gtest.h>

#include "devtools/MobileDebugger/Email.h"
#include "devtools/MobileDebugger/HtmlText.h"

namespace {

using CorvalleTools::MobileDebugger::Email;
using CorvalleTools::MobileDebugger::Logs;
using CorvalleTools::MobileDebugger::LogsReport;
namespace HtmlText = CorvalleTools::MobileDebugger::HtmlText;

Logs::Log Item(engine::LogType type, std::string message, std::string trace, int h, int m, int s) {
  std::tm tm{};
  tm.tm_year = 126;
  tm.tm_mon = 0;
  tm.tm_mday = 2;
  tm.tm_hour = h;
  tm.tm_min = m;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  Logs::Log l;
  l.Type = type;
  l.Message = std::move(message);
  l.Trace = std::move(trace);
  l.Date = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  return l;
}

LogsReport::Info SomeInfo() {
  return {"Gravelmarch", "1.2.3", "com.example.app", "LinuxPlayer", "dev<1>", "0.9", "2026-01-02 10:00:00"};
}

const std::string kHeader =
    "<b>VARNO LOGS REPORT 🖨</b><br/><br/>INFORMATION<br/><b>ProductName</b>Gravelmarch<br/>"
    "<b>ProductVersion</b>1.2.3<br/><b>ProductID</b>com.example.app<br/><b>Platform</b>LinuxPlayer<br/>"
    "<b>DeviceID</b>dev&lt;1&gt;<br/><b>EngineVersion</b>0.9<br/>Sent at 2026-01-02 10:00:00<br/><br/> LOGS<br/>"
    "====================<br/>";
const std::string kFooter = "====================<br/><br/>Thanks for using Varno zibzob.. ❤";

TEST(LogsReportTest, BodyListsEveryItemEscapedInCaptureOrder) {
  std::deque<Logs::Log> items;
  items.push_back(Item(engine::LogType::Log, "Level 3 loaded", "", 9, 5, 7));
  items.push_back(Item(engine::LogType::Warning, "<script>alert(1)</script> & more", "line 1\nline 2", 10, 11, 12));
  items.push_back(Item(engine::LogType::Assert, "a \"quoted\" 'word'", "Update of Robot", 23, 0, 0));
  const std::string body = LogsReport::Body(items, 0, SomeInfo());
  EXPECT_EQ(body, kHeader +
                      "<sprite name=log> [9:5:7] Level 3 loaded<br/>"
                      "<sprite name=warning> [10:11:12] &lt;script&gt;alert(1)&lt;/script&gt; &amp; more<br/>"
                      "line 1<br/>line 2"
                      " [23:0:0] a &quot;quoted&quot; &#39;word&#39;<br/>Update of Robot" +
                      kFooter);
}

TEST(LogsReportTest, DroppedAndOversizedItemsAreCountedNotSilentlyLost) {
  std::deque<Logs::Log> items;
  for (int i = 0; i < 10; ++i) items.push_back(Item(engine::LogType::Log, std::string(100, 'a' + i), "", 1, 2, 3));
  // Room for the header, the note and about three items.
  const std::size_t limit = kHeader.size() + 3 * 131 + 50;  // a line: 26 + 100 + 5
  const std::string body = LogsReport::Body(items, 5, SomeInfo(), limit);
  EXPECT_NE(body.find("(12 older messages are not in this report)"), std::string::npos);
  EXPECT_EQ(body.find(std::string(100, 'g')), std::string::npos);
  EXPECT_NE(body.find(std::string(100, 'h')), std::string::npos);
  EXPECT_NE(body.find(std::string(100, 'j')), std::string::npos);
  EXPECT_LT(body.find(std::string(100, 'h')), body.find(std::string(100, 'j')));
}

TEST(LogsReportTest, MessageKeepsTheSubjectOnOneLineAndHasAPlainTextAlternative) {
  const auto m = Email::Build("dev@example.com\r\n", "Varno Logs report from\r\nBcc: x@y.z", "a &amp; b<br/>c");
  EXPECT_EQ(m.to, "dev@example.com");
  EXPECT_EQ(m.subject, "Varno Logs report fromBcc: x@y.z");
  EXPECT_EQ(m.textBody, "a & b\nc");
  EXPECT_NE(m.htmlBody.find("a &amp; b<br/>c"), std::string::npos);
  EXPECT_EQ(LogsReport::Subject("Gravelmarch"), "Varno Logs report from Gravelmarch");
}

TEST(LogsReportTest, ScreenshotNameCarriesTheSecond) {
  const std::string name = Email::ScreenshotName();
  // screenshot__yyyy-MM-dd_HH-mm-ss.png
  ASSERT_EQ(name.size(), std::string("screenshot__2026-01-02_10-00-00.png").size());
  EXPECT_EQ(name.rfind("screenshot__", 0), 0u);
  EXPECT_EQ(name.substr(name.size() - 4), ".png");
}

TEST(HtmlTextTest, EscapesMarkupAndLineBreaks) {
  EXPECT_EQ(HtmlText::Escape("<a href='x'>&\"</a>\r\nnext\nlast"),
            "&lt;a href=&#39;x&#39;&gt;&amp;&quot;&lt;/a&gt;<br/>next<br/>last");
  EXPECT_EQ(HtmlText::ToPlainText("<b>x</b>&lt;y&gt;<br/>z"), "x<y>\nz");
}

}  // namespace
