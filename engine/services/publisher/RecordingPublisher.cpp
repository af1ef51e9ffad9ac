#include "engine/services/publisher/RecordingPublisher.h"

#include "engine/services/ResetAtTeardown.h"

namespace engine {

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

RecordingPublisher::RecordingPublisher() = default;
RecordingPublisher::~RecordingPublisher() = default;

PublisherLevel& RecordingPublisher::GetLevel(int number) {
  auto& slot = levels_[number];
  if (!slot) slot = std::make_unique<Level>(*this, number);
  return *slot;
}

void RecordingPublisher::Record(int level, ProgressionRecord::Kind kind) {
  records_.push_back({level, kind});
  static const char* names[] = {"ProgressionStart", "ProgressionComplete", "ProgressionFailed"};
  journal_.Append({{"call", names[static_cast<int>(kind)]}, {"level", level}});
}

namespace {
std::unique_ptr<PublisherSdk>& Slot() {
  static std::unique_ptr<PublisherSdk> backend;
  return backend;
}
ResetAtTeardown resetter([] { Slot().reset(); });
}  // namespace

PublisherSdk& PublisherSdk::Current() {
  if (!Slot()) Slot() = std::make_unique<RecordingPublisher>();
  resetter.Arm();
  return *Slot();
}

void PublisherSdk::Install(std::unique_ptr<PublisherSdk> backend) {
  Slot() = std::move(backend);
  resetter.Arm();
}

}  // namespace engine
