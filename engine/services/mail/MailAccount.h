#pragma once
#include <string>

namespace engine {

// The account the developer tools mail from, and where reports go. Read from the
// environment (GRAVELMARCH_MAIL_ADDRESS, GRAVELMARCH_MAIL_PASSWORD,
// GRAVELMARCH_MAIL_RECEIVER) or, for what is not set there, from "mail-account.json" in the
// persistent data folder ({"address", "password", "receiver"}). Never part of committed
// data: no type registration, no serialisation, and nothing here is ever logged.
struct MailAccount {
  static constexpr const char* kFileName = "mail-account.json";

  std::string address;
  std::string password;
  std::string receiver;

  bool configured() const { return !address.empty() && !password.empty(); }

  // What the environment and the file give; a file that does not parse counts as absent
  // and `problem` says so (without its content).
  static MailAccount Load(std::string* problem = nullptr);
};

}  // namespace engine
