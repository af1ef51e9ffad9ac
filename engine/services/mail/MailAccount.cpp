#include "engine/services/mail/MailAccount.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/Application.h"

namespace engine {

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
}  // namespace

MailAccount MailAccount::Load(std::string* problem) {
  MailAccount a{Env("GRAVELMARCH_MAIL_ADDRESS"), Env("GRAVELMARCH_MAIL_PASSWORD"), Env("GRAVELMARCH_MAIL_RECEIVER")};
  if (!a.address.empty() && !a.password.empty() && !a.receiver.empty()) return a;
  const std::filesystem::path file = std::filesystem::path(Application::persistentDataPath()) / kFileName;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return a;
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    if (problem) *problem = std::string("the mail account file \"") + kFileName + "\" is not a JSON object";
    return a;
  }
  auto take = [&](std::string& field, const char* key) {
    if (field.empty() && j.contains(key) && j[key].is_string()) field = j[key].get<std::string>();
  };
  take(a.address, "address");
  take(a.password, "password");
  take(a.receiver, "receiver");
  return a;
}

}  // namespace engine
