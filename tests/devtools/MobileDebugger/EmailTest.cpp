// The report mailer against a real SMTP server on 127.0.0.1 (tests/.../smtp_server.py).
#include "devtools/MobileDebugger/Email.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "devtools/MobileDebugger/LogsReport.h"
#include "devtools/MobileDebugger/MailSettings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

namespace fs = std::filesystem;
using CorvalleTools::MobileDebugger::Email;
using CorvalleTools::MobileDebugger::Logs;
using CorvalleTools::MobileDebugger::LogsReport;
using CorvalleTools::MobileDebugger::MailSettings;

constexpr const char* kUser = "tools@gravelmarch.test";
constexpr const char* kPassword = "s3cret-Pa55word";
constexpr const char* kReceiver = "dev@gravelmarch.test";

// The server script as a child process: started with its output folder, stopped by closing its input.
class SmtpServer {
 public:
  SmtpServer(const fs::path& out, const fs::path& dir, bool starttls, std::string password = kPassword) {
    int in[2], outPipe[2];
    if (pipe(in) != 0 || pipe(outPipe) != 0) return;
    const std::string script =
        (fs::path(GRAVELMARCH_ASSETS_DIR).parent_path() / "tests/devtools/MobileDebugger/smtp_server.py").string();
    std::vector<std::string> args = {"/usr/bin/python3", script, "--out", out.string(), "--user", kUser,
                                     "--password", password};
    if (starttls) {
      args.insert(args.end(), {"--cert", (dir / "cert.pem").string(), "--key", (dir / "key.pem").string()});
    } else {
      args.push_back("--no-starttls");
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(outPipe[1], 1);
      const int err = open((dir / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (err >= 0) dup2(err, 2);
      close(in[1]);
      close(outPipe[0]);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(in[0]);
    close(outPipe[1]);
    input_ = in[1];
    std::string line;
    char c;
    while (read(outPipe[0], &c, 1) == 1 && c != '\n') line += c;
    close(outPipe[0]);
    if (line.rfind("READY ", 0) == 0) port_ = std::atoi(line.c_str() + 6);
  }
  ~SmtpServer() {
    if (input_ >= 0) close(input_);
    if (pid_ > 0) {
      int status = 0;
      for (int i = 0; i < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(10000);
      if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
      }
    }
  }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int port_ = 0;
};

int ClosedPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  close(s);
  return ntohs(a.sin_port);
}

class EmailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gm-mail-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
    fs::create_directories(dir_ / "data");
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost"
                            " -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
                            (dir_ / "key.pem").string() + "' -out '" + (dir_ / "cert.pem").string() +
                            "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "openssl could not make the test certificate";
    setenv("GRAVELMARCH_DATA_DIR", (dir_ / "data").c_str(), 1);
    setenv("GRAVELMARCH_MAIL_ADDRESS", kUser, 1);
    setenv("GRAVELMARCH_MAIL_PASSWORD", kPassword, 1);
    setenv("GRAVELMARCH_MAIL_RECEIVER", kReceiver, 1);
    eng_ = std::make_unique<engine::Engine>();
    settings_ = engine::Asset::Create<MailSettings>("MailSettings");
    settings_->Initialize();
    settings_->host = "127.0.0.1";
    settings_->caFile = (dir_ / "cert.pem").string();
    settings_->timeout = 10.f;
    email_ = engine::GameObject::Create("Email")->AddComponent<Email>();
    email_->Finished.Subscribe([this](bool sent, const std::string& error) { results_.push_back({sent, error}); });
  }
  void TearDown() override {
    eng_.reset();
    for (const char* v : {"GRAVELMARCH_DATA_DIR", "GRAVELMARCH_MAIL_ADDRESS", "GRAVELMARCH_MAIL_PASSWORD",
                          "GRAVELMARCH_MAIL_RECEIVER"})
      unsetenv(v);
    fs::remove_all(dir_);
  }

  // Frames until the send ends (or 20 s of real time: the network is real).
  void RunUntilDone() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (email_->status() == Email::Status::Sending && std::chrono::steady_clock::now() < deadline) {
      eng_->Step(1.0 / 60.0);
      email_->WaitForNetwork(5);
    }
  }
  std::vector<nlohmann::json> Delivered() const {
    std::vector<nlohmann::json> out;
    for (const auto& e : fs::directory_iterator(dir_ / "out"))
      if (e.path().extension() == ".json") out.push_back(nlohmann::json::parse(std::ifstream(e.path())));
    return out;
  }
  std::string Report() {
    std::deque<Logs::Log> items(1);
    items[0].Type = engine::LogType::Error;
    items[0].Message = "<script>&";
    items[0].Date = std::chrono::system_clock::now();
    return LogsReport::Body(items, 0, LogsReport::Info::Current());
  }
  void ExpectNoPassword(const engine::LogCapture& logs) {
    for (const auto& m : logs.Messages()) {
      EXPECT_EQ(m.text.find(kPassword), std::string::npos) << m.text;
      EXPECT_EQ(m.stackTrace.find(kPassword), std::string::npos);
    }
    EXPECT_EQ(email_->lastError().find(kPassword), std::string::npos);
    EXPECT_EQ(email_->StatusText().find(kPassword), std::string::npos);
  }

  fs::path dir_;
  std::unique_ptr<engine::Engine> eng_;
  MailSettings* settings_ = nullptr;
  Email* email_ = nullptr;
  std::vector<std::pair<bool, std::string>> results_;
};

TEST_F(EmailTest, DeliversOneReportOverStartTlsWithItsScreenshot) {
  SmtpServer server(dir_ / "out", dir_, true);
  ASSERT_GT(server.port(), 0) << "the SMTP test server did not start (python3-aiosmtpd installed?)";
  settings_->port = server.port();
  engine::LogCapture logs;
  const std::string subject = "Varno Logs report from Gravelmarch ⚙ é";
  ASSERT_TRUE(email_->Send("", subject, Report(), true));
  EXPECT_EQ(email_->StatusText(), "Sending...");
  // One at a time.
  EXPECT_FALSE(email_->Send("", subject, Report(), false));
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "already being sent"));
  RunUntilDone();
  ASSERT_EQ(email_->status(), Email::Status::Sent) << email_->lastError();
  EXPECT_EQ(email_->StatusText(), "Sent");
  EXPECT_EQ(results_, (std::vector<std::pair<bool, std::string>>{{true, ""}}));
  EXPECT_TRUE(logs.Contains("Logs report sent."));

  const auto delivered = Delivered();
  ASSERT_EQ(delivered.size(), 1u);
  const auto& m = delivered[0];
  EXPECT_EQ(m["mail_from"], kUser);
  EXPECT_EQ(m["rcpt_tos"], nlohmann::json::array({kReceiver}));
  EXPECT_TRUE(m["tls"].get<bool>());
  EXPECT_EQ(m["subject"], subject);
  EXPECT_NE(m["raw_subject"].get<std::string>().find("=?UTF-8?B?"), std::string::npos);
  const std::string html = m["html"];
  EXPECT_NE(html.find("&lt;script&gt;&amp;"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(m["text"].get<std::string>().find("<script>&"), std::string::npos);
  ASSERT_EQ(m["attachments"].size(), 1u);
  EXPECT_EQ(m["attachments"][0]["content_type"], "image/png");
  EXPECT_EQ(m["attachments"][0]["magic"], "89504e470d0a1a0a");
  EXPECT_EQ(m["attachments"][0]["filename"].get<std::string>().rfind("screenshot__", 0), 0u);
  ExpectNoPassword(logs);
}

TEST_F(EmailTest, EachBrokenConnectionEndsAsAReportedFailureWithNothingDelivered) {
  enum class Broken { NoStartTls, UntrustedCertificate, WrongPassword, ClosedPort };
  for (Broken b : {Broken::NoStartTls, Broken::UntrustedCertificate, Broken::WrongPassword, Broken::ClosedPort}) {
    SCOPED_TRACE(static_cast<int>(b));
    results_.clear();
    std::unique_ptr<SmtpServer> server;
    if (b != Broken::ClosedPort) {
      server = std::make_unique<SmtpServer>(dir_ / "out", dir_, b != Broken::NoStartTls,
                                            b == Broken::WrongPassword ? "another-password" : kPassword);
      ASSERT_GT(server->port(), 0);
    }
    settings_->port = server ? server->port() : ClosedPort();
    settings_->caFile = b == Broken::UntrustedCertificate ? "" : (dir_ / "cert.pem").string();
    engine::LogCapture logs;
    ASSERT_TRUE(email_->Send("", "report", Report(), false));
    RunUntilDone();
    EXPECT_EQ(email_->status(), Email::Status::Failed);
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_FALSE(results_[0].first);
    EXPECT_FALSE(results_[0].second.empty());
    EXPECT_EQ(email_->StatusText(), "Not sent: " + results_[0].second);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Logs report not sent: " + results_[0].second));
    EXPECT_TRUE(Delivered().empty());
    ExpectNoPassword(logs);
  }
}

TEST_F(EmailTest, RefusesWithoutAnAccountOrWithABadReceiver) {
  engine::LogCapture logs;
  EXPECT_FALSE(email_->Send("someone@example.com\nBcc: other@example.com", "s", "b", false));
  EXPECT_FALSE(email_->Send("a@example.com, b@example.com", "s", "b", false));
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "not one valid address"));
  unsetenv("GRAVELMARCH_MAIL_PASSWORD");
  EXPECT_FALSE(email_->Send("", "s", "b", false));
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "No mail account is configured"));
  EXPECT_EQ(email_->status(), Email::Status::Idle);
  EXPECT_TRUE(results_.empty());
}

TEST_F(EmailTest, ASendCutOffByTeardownIsLogged) {
  SmtpServer server(dir_ / "out", dir_, true);
  ASSERT_GT(server.port(), 0);
  settings_->port = server.port();
  engine::LogCapture logs;
  ASSERT_TRUE(email_->Send("", "report", Report(), false));
  engine::Object::DestroyImmediate(email_->gameObject());
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "cut off"));
  for (int i = 0; i < 5; ++i) eng_->Step(1.0 / 60.0);
  EXPECT_TRUE(Delivered().empty());
}

}  // namespace
