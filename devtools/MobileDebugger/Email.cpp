#include "devtools/MobileDebugger/Email.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/CoroutineService.h"
#include "devtools/MobileDebugger/HtmlText.h"
#include "devtools/MobileDebugger/MailSettings.h"
#include "engine/core/Debug.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/Application.h"
#include "engine/services/mail/MailAccount.h"
#include "engine/services/mail/MailText.h"
#include "engine/services/mail/SmtpTransfer.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(Email, "CorvalleTools.MobileDebugger.Email") {}

struct Email::Flight {
  engine::Ref<Email> owner;
  engine::MailMessage message;
  engine::SmtpServer server;
  engine::MailCredentials account;
  bool withScreenshot = false;
  std::string screenshotPath;
  std::unique_ptr<engine::SmtpTransfer> transfer;
  bool finished = false;
};

namespace {

struct Shot {
  bool done = false;
  bool ok = false;
  std::string error;
};

void Scrub(std::string& secret) {
  std::fill(secret.begin(), secret.end(), '\0');
  secret.clear();
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

}  // namespace

std::string Email::ScreenshotName() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "_%Y-%m-%d_%H-%M-%S", &tm);
  return std::string("screenshot_") + buf + ".png";
}

std::string Email::Screenshot() {
  const std::string path = engine::Application::persistentDataPath() + "/" + ScreenshotName();
  engine::ScreenCapture::CaptureScreenshot(path);
  return path;
}

engine::MailMessage Email::Build(const std::string& receiver, const std::string& subject, const std::string& body) {
  engine::MailMessage m;
  m.to = engine::MailText::StripLineBreaks(receiver);
  m.subject = engine::MailText::StripLineBreaks(subject);
  m.textBody = HtmlText::ToPlainText(body);
  m.htmlBody = "<html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>";
  return m;
}

bool Email::Send(const std::string& receiver, const std::string& subject, const std::string& body,
                 bool withScreenshot) {
  if (flight_ && !flight_->finished) {
    engine::Debug::LogWarning("A logs report is already being sent: this one is refused.");
    return false;
  }
  std::string problem;
  engine::MailAccount account = engine::MailAccount::Load(&problem);
  if (!account.configured()) {
    engine::Debug::LogWarning("No mail account is configured: the logs report is not sent." +
                              (problem.empty() ? std::string() : " (" + problem + ")"));
    return false;
  }
  const MailSettings* settings = MailSettings::Instance();
  if (!settings || settings->host.empty()) {
    engine::Debug::LogWarning("No mail server is configured: the logs report is not sent.");
    return false;
  }
  const std::string to = engine::MailText::StripLineBreaks(receiver.empty() ? account.receiver : receiver);
  if (!engine::MailText::IsValidAddress(to)) {
    engine::Debug::LogError("The logs report receiver is not one valid address: the report is not sent.");
    return false;
  }
  auto flight = std::make_shared<Flight>();
  flight->owner = this;
  flight->message = Build(to, subject, body);
  flight->server = {settings->host, settings->port, settings->caFile, settings->timeout};
  flight->account = {std::move(account.address), std::move(account.password)};
  Scrub(account.password);
  flight->withScreenshot = withScreenshot;
  if (withScreenshot) flight->screenshotPath = Screenshot();
  flight_ = flight;
  status_ = Status::Sending;
  lastError_.clear();
  routine_ = CoroutineService::Start(Sending(flight));
  if (!flight->finished && !routine_.IsRunning()) {
    flight->finished = true;
    Finish(false, "there is no routine host to send it from");
  }
  return true;
}

engine::Routine Email::Sending(std::shared_ptr<Flight> flight) {
  // Stopped before its end (the mailer destroyed, the app torn down): said once, never silent.
  struct CutOff {
    Flight& f;
    ~CutOff() {
      if (f.finished) return;
      f.finished = true;
      if (f.transfer) f.transfer->Abort("cut off");
      Scrub(f.account.password);
      engine::Debug::LogWarning("The logs report was not sent: its sending was cut off before it ended.");
    }
  } cutOff{*flight};
  auto end = [&](bool sent, const std::string& error) {
    flight->finished = true;
    Scrub(flight->account.password);
    if (Email* owner = flight->owner.get()) owner->Finish(sent, error);
    else if (sent) engine::Debug::Log("Logs report sent.");
    else engine::Debug::LogError("Logs report not sent: " + error);
  };

  if (flight->withScreenshot) {
    // The capture asked for in Send is written at the end of that frame.
    auto shot = std::make_shared<Shot>();
    engine::ScreenCapture::CaptureScreenshot(flight->screenshotPath, [shot](bool ok, const std::string& error) {
      if (shot->done) return;
      shot->done = true;
      shot->ok = ok;
      shot->error = error;
    });
    co_await engine::NextFrame{};
    for (int frames = 0; !shot->done && frames < 10; ++frames) co_await engine::NextFrame{};
    std::vector<std::uint8_t> png;
    const std::string name = std::filesystem::path(flight->screenshotPath).filename().string();
    if (shot->ok && ReadFile(flight->screenshotPath, png)) {
      flight->message.attachments.push_back({name, "image/png", std::move(png)});
    } else {
      const std::string why = shot->done ? (shot->error.empty() ? "it could not be read back" : shot->error)
                                         : "no frame was drawn";
      const std::string note = "The screenshot could not be taken for this report: " + why + ".";
      flight->message.textBody += "\n" + note;
      const auto close = flight->message.htmlBody.rfind("</body>");
      flight->message.htmlBody.insert(close == std::string::npos ? flight->message.htmlBody.size() : close,
                                      "<br/>" + HtmlText::Escape(note));
    }
  }

  std::string error;
  flight->transfer = engine::SmtpTransfer::Start(flight->server, flight->account, flight->message, error);
  Scrub(flight->account.password);
  if (!flight->transfer) {
    end(false, error);
    co_return;
  }
  while (flight->transfer->Pump() == engine::SmtpTransfer::State::Sending) co_await engine::NextFrame{};
  end(flight->transfer->state() == engine::SmtpTransfer::State::Sent, flight->transfer->error());
}

void Email::Finish(bool sent, const std::string& error) {
  status_ = sent ? Status::Sent : Status::Failed;
  lastError_ = sent ? std::string() : error;
  if (sent) engine::Debug::Log("Logs report sent.");
  else engine::Debug::LogError("Logs report not sent: " + error);
  Finished.Raise(sent, lastError_);
}

std::string Email::StatusText() const {
  switch (status_) {
    case Status::Idle: return "";
    case Status::Sending: return "Sending...";
    case Status::Sent: return "Sent";
    case Status::Failed: return "Not sent: " + lastError_;
  }
  return "";
}

void Email::WaitForNetwork(int milliseconds) {
  if (flight_ && !flight_->finished && flight_->transfer) flight_->transfer->Wait(milliseconds);
}

void Email::OnDestroy() {
  if (flight_ && !flight_->finished) CoroutineService::Stop(routine_);
}

}  // namespace CorvalleTools::MobileDebugger
