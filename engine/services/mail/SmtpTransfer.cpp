#include "engine/services/mail/SmtpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

#include "engine/services/mail/MailText.h"

namespace engine {

struct SmtpTransfer::Curl {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  curl_slist* recipients = nullptr;
  curl_slist* inlineHeader = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::string password;  // only to keep it out of error texts

  ~Curl() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    curl_slist_free_all(inlineHeader);
    if (multi) curl_multi_cleanup(multi);
    std::fill(password.begin(), password.end(), '\0');
  }
};

namespace {

void GlobalInit() {
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

std::string DateHeader() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "Date: %a, %d %b %Y %H:%M:%S +0000", &tm);
  return buf;
}

}  // namespace

bool SmtpTransfer::IsValidHost(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  if (host.front() == '[') {
    if (host.back() != ']' || host.size() < 3) return false;
    return std::all_of(host.begin() + 1, host.end() - 1,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
  }
  return std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
  });
}

std::unique_ptr<SmtpTransfer> SmtpTransfer::Start(const SmtpServer& server, const MailCredentials& account,
                                                  const MailMessage& message, std::string& error) {
  if (!IsValidHost(server.host)) {
    error = "the mail server host is not a valid host name";
    return nullptr;
  }
  if (server.port < 1 || server.port > 65535) {
    error = "the mail server port is outside 1..65535";
    return nullptr;
  }
  if (!MailText::IsValidAddress(account.address)) {
    error = "the sender is not one valid address";
    return nullptr;
  }
  if (!MailText::IsValidAddress(message.to)) {
    error = "the receiver is not one valid address";
    return nullptr;
  }
  GlobalInit();
  std::unique_ptr<SmtpTransfer> t(new SmtpTransfer());
  t->curl_ = std::make_unique<Curl>();
  Curl& c = *t->curl_;
  c.password = account.password;
  c.multi = curl_multi_init();
  c.easy = curl_easy_init();
  if (!c.multi || !c.easy) {
    error = "libcurl could not be set up";
    return nullptr;
  }
  CURL* e = c.easy;
  const std::string url = "smtp://" + server.host + ":" + std::to_string(server.port);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, c.errorBuffer);
  curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);  // the conversation carries the login
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp");
  // STARTTLS or nothing: curl refuses to go on when the server does not offer it, and
  // logs in only on the upgraded connection.
  curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!server.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, server.caFile.c_str());
  const long timeoutMs = static_cast<long>(std::clamp(server.timeoutSeconds, 1.0, 3600.0) * 1000.0);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 15000L));
  curl_easy_setopt(e, CURLOPT_USERNAME, account.address.c_str());
  curl_easy_setopt(e, CURLOPT_PASSWORD, account.password.c_str());
  const std::string from = "<" + account.address + ">";
  curl_easy_setopt(e, CURLOPT_MAIL_FROM, from.c_str());
  c.recipients = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
  curl_easy_setopt(e, CURLOPT_MAIL_RCPT, c.recipients);

  const std::string subject = MailText::EncodeHeader(MailText::StripLineBreaks(message.subject));
  for (const std::string& h : {DateHeader(), "From: " + account.address, "To: " + message.to, "Subject: " + subject})
    c.headers = curl_slist_append(c.headers, h.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, c.headers);

  // multipart/mixed: the two bodies as one multipart/alternative part, then the files.
  c.mime = curl_mime_init(e);
  curl_mime* alt = curl_mime_init(e);
  curl_mimepart* part = curl_mime_addpart(alt);
  curl_mime_data(part, message.textBody.data(), message.textBody.size());
  curl_mime_type(part, "text/plain; charset=UTF-8");
  curl_mime_encoder(part, "quoted-printable");
  part = curl_mime_addpart(alt);
  curl_mime_data(part, message.htmlBody.data(), message.htmlBody.size());
  curl_mime_type(part, "text/html; charset=UTF-8");
  curl_mime_encoder(part, "quoted-printable");
  part = curl_mime_addpart(c.mime);
  curl_mime_subparts(part, alt);
  curl_mime_type(part, "multipart/alternative");
  c.inlineHeader = curl_slist_append(nullptr, "Content-Disposition: inline");
  curl_mime_headers(part, c.inlineHeader, 0);
  for (const MailAttachment& a : message.attachments) {
    part = curl_mime_addpart(c.mime);
    curl_mime_data(part, reinterpret_cast<const char*>(a.bytes.data()), a.bytes.size());
    curl_mime_filename(part, MailText::StripLineBreaks(a.fileName).c_str());
    curl_mime_type(part, a.contentType.empty() ? "application/octet-stream" : a.contentType.c_str());
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(e, CURLOPT_MIMEPOST, c.mime);
  curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
  if (curl_multi_add_handle(c.multi, e) != CURLM_OK) {
    error = "libcurl could not start the transfer";
    return nullptr;
  }
  return t;
}

SmtpTransfer::~SmtpTransfer() = default;

SmtpTransfer::State SmtpTransfer::Pump() {
  if (state_ != State::Sending) return state_;
  Curl& c = *curl_;
  int running = 0;
  if (const CURLMcode m = curl_multi_perform(c.multi, &running); m != CURLM_OK) {
    Abort(curl_multi_strerror(m));
    return state_;
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(c.multi, &left)) {
    if (msg->msg != CURLMSG_DONE || msg->easy_handle != c.easy) continue;
    const CURLcode code = msg->data.result;
    if (code == CURLE_OK) {
      state_ = State::Sent;
    } else {
      Abort(c.errorBuffer[0] ? std::string(c.errorBuffer) : std::string(curl_easy_strerror(code)));
    }
  }
  return state_;
}

void SmtpTransfer::Wait(int milliseconds) {
  if (state_ == State::Sending) curl_multi_poll(curl_->multi, nullptr, 0, std::max(0, milliseconds), nullptr);
}

void SmtpTransfer::Abort(std::string why) {
  if (state_ != State::Sending) return;
  state_ = State::Failed;
  // Servers may echo what they were sent; a login must never come back out in a message.
  const std::string& pw = curl_->password;
  if (!pw.empty())
    for (std::size_t at = why.find(pw); at != std::string::npos; at = why.find(pw)) why.replace(at, pw.size(), "***");
  error_ = why.empty() ? "the mail was not sent" : std::move(why);
  curl_multi_remove_handle(curl_->multi, curl_->easy);
}

}  // namespace engine
