#pragma once
#include <memory>
#include <string>

#include "engine/services/mail/MailMessage.h"

namespace engine {

struct SmtpServer {
  std::string host;
  int port = 587;
  std::string caFile;  // empty: the system's certificate store
  double timeoutSeconds = 30.0;
};

struct MailCredentials {
  std::string address;   // sender and user name
  std::string password;
};

// One mail sent over SMTP with libcurl's multi interface, on the caller's thread: Start
// sets it up, Pump advances it without blocking. The connection must be upgraded with
// STARTTLS before anything else (no login or mail in the clear), and the server's
// certificate and host name are verified.
class SmtpTransfer {
 public:
  enum class State { Sending, Sent, Failed };

  // None, with `error` set, when the transfer cannot even start (bad host, bad address).
  static std::unique_ptr<SmtpTransfer> Start(const SmtpServer& server, const MailCredentials& account,
                                             const MailMessage& message, std::string& error);
  ~SmtpTransfer();
  SmtpTransfer(const SmtpTransfer&) = delete;
  SmtpTransfer& operator=(const SmtpTransfer&) = delete;

  // Does what the sockets allow now; never waits.
  State Pump();
  // Waits up to `milliseconds` for socket activity (for loops that have nothing else to do).
  void Wait(int milliseconds);
  State state() const { return state_; }
  // Why it failed: libcurl's error text, never the password.
  const std::string& error() const { return error_; }
  // Stops the transfer; it reads as failed.
  void Abort(std::string why);

  // The host part of an SMTP URL: letters, digits, dots and hyphens, or a bracketed IPv6 address.
  static bool IsValidHost(const std::string& host);

 private:
  SmtpTransfer() = default;
  struct Curl;
  std::unique_ptr<Curl> curl_;
  State state_ = State::Sending;
  std::string error_;
};

}  // namespace engine
