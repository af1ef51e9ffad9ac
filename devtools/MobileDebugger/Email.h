#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/services/mail/MailMessage.h"

namespace CorvalleTools::MobileDebugger {

// Sends the console's HTML log report by SMTP, optionally with a screenshot of the frame.
// The send runs on the persistent routine service, one at a time; how it ended is logged,
// raised as Finished and kept for the console's button.
class Email : public engine::Behaviour {
  GM_OBJECT(Email, engine::Behaviour)
 public:
  enum class Status { Idle = 0, Sending = 1, Sent = 2, Failed = 3 };

  // Starts a send; `receiver` empty means the account's. False, with the reason logged,
  // when no account or server is configured, the receiver is not one valid address, or a
  // send is already in flight.
  bool Send(const std::string& receiver, const std::string& subject, const std::string& body, bool withScreenshot);
  // The message to `receiver`: the subject on one line, the HTML body and its plain-text reading.
  static engine::MailMessage Build(const std::string& receiver, const std::string& subject, const std::string& body);
  // Asks for a capture of this frame into the data folder; returns its full path. The name
  // carries the second, so two reports never share a file.
  std::string Screenshot();
  static std::string ScreenshotName();

  Status status() const { return status_; }
  const std::string& lastError() const { return lastError_; }
  // "Sending...", "Sent", "Not sent: <why>", or empty before any send: the button's text.
  std::string StatusText() const;
  // (sent, error) once per send that started.
  engine::Event<bool, const std::string&> Finished;

  // Waits up to `milliseconds` for the mail server while a send is in flight (for loops
  // that have nothing else to do between frames).
  void WaitForNetwork(int milliseconds);

  void OnDestroy() override;

 private:
  struct Flight;
  engine::Routine Sending(std::shared_ptr<Flight> flight);
  void Finish(bool sent, const std::string& error);

  Status status_ = Status::Idle;
  std::string lastError_;
  std::shared_ptr<Flight> flight_;
  engine::RoutineHandle routine_;
};

}  // namespace CorvalleTools::MobileDebugger
