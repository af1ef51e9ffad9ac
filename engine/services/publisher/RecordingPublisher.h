#pragma once
#include <map>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/JsonLinesFile.h"
#include "engine/services/publisher/PublisherSdk.h"

namespace engine {

struct ProgressionRecord {
  enum class Kind { Start, Complete, Failed };
  int level = 0;
  Kind kind = Kind::Start;
  bool operator==(const ProgressionRecord&) const = default;
};

struct RewardedVideoRecord {
  std::string placement;
  bool shown = false;     // a video was available
  bool rewarded = false;  // the result handed to the caller
  bool operator==(const RewardedVideoRecord&) const = default;
};

// Keeps every progression and rewarded-video call in memory and appends it to
// "publisher.jsonl". Rewarded videos follow "rewarded-videos.json" in the data folder:
//   {"available": true, "rewarded": true, "placements": {"Revive": {"available": false}}}
// (per placement values over the defaults). With no file no video is ever available, as
// on a device that cannot reach the ad network. A shown video ends on the next frame.
class RecordingPublisher : public PublisherSdk {
 public:
  static constexpr const char* kJournalFile = "publisher.jsonl";
  static constexpr const char* kRewardedVideosFile = "rewarded-videos.json";

  RecordingPublisher();
  ~RecordingPublisher() override;
  PublisherLevel& GetLevel(int number) override;
  bool IsRewardedVideoAvailable(const std::string& placement) override;
  void Show(const std::string& placement, std::function<void(bool)> onResult) override;
  void Tick() override;

  const std::vector<ProgressionRecord>& records() const { return records_; }
  const std::vector<RewardedVideoRecord>& rewardedVideos() const { return videos_; }
  void Clear() {
    records_.clear();
    videos_.clear();
  }
  // Test and tool controls over what the file says.
  struct VideoSetting {
    bool available = false;
    bool rewarded = true;
  };
  void SetRewardedVideo(const std::string& placement, VideoSetting setting) { placements_[placement] = setting; }
  void SetRewardedVideoDefault(VideoSetting setting) { defaultVideo_ = setting; }

 private:
  class Level;
  void Record(int level, ProgressionRecord::Kind kind);
  void LoadVideoFile();
  VideoSetting SettingFor(const std::string& placement) const;
  std::map<int, std::unique_ptr<Level>> levels_;
  std::vector<ProgressionRecord> records_;
  std::vector<RewardedVideoRecord> videos_;
  VideoSetting defaultVideo_;
  std::map<std::string, VideoSetting> placements_;
  struct Pending {
    std::function<void(bool)> onResult;
    bool rewarded;
  };
  std::vector<Pending> pending_;
  JsonLinesFile journal_{kJournalFile};
};

}  // namespace engine
