#pragma once
#include <functional>
#include <memory>
#include <string>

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

  // Whether a rewarded video can be shown now for the placement.
  virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
  // Shows a rewarded video for the placement; `onResult` runs once, on a later frame, with
  // true when the reward was earned (false when it was not, or no video was available).
  virtual void Show(const std::string& placement, std::function<void(bool)> onResult) = 0;
  // Once a frame, before Update: results of finished videos are delivered here.
  virtual void Tick() {}

  static PublisherSdk& Current();
  static void Install(std::unique_ptr<PublisherSdk> backend);
};

}  // namespace engine
