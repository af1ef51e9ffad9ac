/*
 * Stands in for the publisher's SDK: level and video calls are stored in memory and appended to a
 * journal, and videos end as a settings file dictates. `Current` creates this backend when none is
 * installed and makes sure the engine has a module that calls `Tick` each frame. `Show` decides
 * the outcome at once but queues the callback, and `Tick` delivers it. The backend lives in one
 * static slot that is emptied at teardown.
 */
#include "engine/services/publisher/RecordingPublisher.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/reflect/JsonParse.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/ResetAtTeardown.h"

namespace engine {

// Holds no state of its own: each call goes back to the owner's `Record`. The owner keeps these
// objects in `levels_`, so the reference stays valid as long as the level does.
class RecordingPublisher::Level : public PublisherLevel {
 public:
  Level(RecordingPublisher& owner, int number) : owner_(owner), number_(number) {}
  int number() const override { return number_; }
  void ProgressionStart() override { owner_.Record(number_, ProgressionRecord::Kind::Start); }
  void ProgressionComplete() override { owner_.Record(number_, ProgressionRecord::Kind::Complete); }
  void ProgressionFailed() override { owner_.Record(number_, ProgressionRecord::Kind::Failed); }

 private:
  RecordingPublisher& owner_;
  int number_;
};

RecordingPublisher::RecordingPublisher() { LoadVideoFile(); }
RecordingPublisher::~RecordingPublisher() = default;

PublisherLevel& RecordingPublisher::GetLevel(int number) {
  // The map holds pointers, so references handed out earlier stay valid when more levels are
  // added.
  auto& slot = levels_[number];
  if (!slot) slot = std::make_unique<Level>(*this, number);
  return *slot;
}

void RecordingPublisher::Record(int level, ProgressionRecord::Kind kind) {
  records_.push_back({level, kind});
  // Indexed by the enum's value, so the order must match `Kind`: Failed is 2 and picks the third
  // name.
  static const char* names[] = {"ProgressionStart", "ProgressionComplete", "ProgressionFailed"};
  journal_.Append({{"call", names[static_cast<int>(kind)]}, {"level", level}});
}

void RecordingPublisher::LoadVideoFile() {
  const auto path = std::filesystem::path(Application::persistentDataPath()) / kRewardedVideosFile;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  // Overwrites a setting only when its key holds a boolean; a missing or mistyped value keeps what
  // `into` had.
  auto read = [](const Json& j, VideoSetting& into) {
    if (auto it = j.find("available"); it != j.end() && it->is_boolean()) into.available = it->get<bool>();
    if (auto it = j.find("rewarded"); it != j.end() && it->is_boolean()) into.rewarded = it->get<bool>();
  };
  try {
    const Json j = ReadJsonFile(path.string());
    if (!j.is_object()) throw std::runtime_error("not an object");
    // The defaults must be read before the placements, which start as copies of them.
    read(j, defaultVideo_);
    if (auto it = j.find("placements"); it != j.end() && it->is_object())
      for (auto& [name, value] : it->items())
        if (value.is_object()) {
          VideoSetting v = defaultVideo_;
          read(value, v);
          placements_[name] = v;
        }
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("Rewarded videos file ") + path.string() + " ignored: " + e.what());
  }
}

RecordingPublisher::VideoSetting RecordingPublisher::SettingFor(const std::string& placement) const {
  auto it = placements_.find(placement);
  return it == placements_.end() ? defaultVideo_ : it->second;
}

bool RecordingPublisher::IsRewardedVideoAvailable(const std::string& placement) {
  return SettingFor(placement).available;
}

void RecordingPublisher::Show(const std::string& placement, std::function<void(bool)> onResult) {
  const VideoSetting v = SettingFor(placement);
  // An unavailable video never pays out, even though `rewarded` is true by default. The result is
  // fixed here, so later setting changes don't affect a queued video.
  const bool rewarded = v.available && v.rewarded;
  videos_.push_back({placement, v.available, rewarded});
  journal_.Append({{"call", "ShowRewardedVideo"}, {"placement", placement}, {"shown", v.available}, {"rewarded", rewarded}});
  pending_.push_back({std::move(onResult), rewarded});
}

void RecordingPublisher::Tick() {
  // A callback may show another video: that one ends a frame later.
  std::vector<Pending> due;
  due.swap(pending_);
  for (auto& p : due) {
    if (!p.onResult) continue;
    // One callback's exception must not keep the remaining results from being delivered.
    try {
      p.onResult(p.rewarded);
    } catch (const std::exception& e) {
      Debug::LogException(e, "rewarded video callback");
    }
  }
}

namespace {
std::unique_ptr<PublisherSdk>& Slot() {
  static std::unique_ptr<PublisherSdk> backend;
  return backend;
}
ResetAtTeardown resetter([] { Slot().reset(); });

// Hands finished videos back once a frame.
class PublisherClock : public EngineModule {
 public:
  void PreUpdate(double) override {
    if (Slot()) Slot()->Tick();
  }
};

void EnsureClock() {
  // Runs on every `Current` and `Install`, so a backend made before the engine existed still gets
  // its clock later.
  if (Engine* e = Engine::Current(); e && !e->GetModule<PublisherClock>()) e->AddModule(std::make_unique<PublisherClock>());
}
}  // namespace

PublisherSdk& PublisherSdk::Current() {
  if (!Slot()) Slot() = std::make_unique<RecordingPublisher>();
  resetter.Arm();
  EnsureClock();
  return *Slot();
}

void PublisherSdk::Install(std::unique_ptr<PublisherSdk> backend) {
  // Destroys the previous backend, which ends references obtained from it. Installing null makes
  // the next `Current` create a recording one.
  Slot() = std::move(backend);
  resetter.Arm();
  EnsureClock();
}

}  // namespace engine
