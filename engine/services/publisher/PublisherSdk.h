#pragma once
#include <memory>

namespace engine {

// One level object of the publisher's SDK: its progression is started, completed or failed.
class PublisherLevel {
 public:
  virtual ~PublisherLevel() = default;
  virtual int number() const = 0;
  virtual void ProgressionStart() = 0;
  virtual void ProgressionComplete() = 0;
  virtual void ProgressionFailed() = 0;
};

// The publisher's SDK. Code reaches it through Current(); headless runs and tests get the
// recording backend.
class PublisherSdk {
 public:
  virtual ~PublisherSdk() = default;
  // The level object for a number; the same object for the same number during a run.
  virtual PublisherLevel& GetLevel(int number) = 0;

  static PublisherSdk& Current();
  static void Install(std::unique_ptr<PublisherSdk> backend);
};

}  // namespace engine
