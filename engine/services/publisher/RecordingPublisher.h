#pragma once
#include <map>
#include <memory>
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

// Keeps every progression call in memory and appends it to "publisher.jsonl".
class RecordingPublisher : public PublisherSdk {
 public:
  static constexpr const char* kJournalFile = "publisher.jsonl";

  RecordingPublisher();
  ~RecordingPublisher() override;
  PublisherLevel& GetLevel(int number) override;
  const std::vector<ProgressionRecord>& records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  class Level;
  void Record(int level, ProgressionRecord::Kind kind);
  std::map<int, std::unique_ptr<Level>> levels_;
  std::vector<ProgressionRecord> records_;
  JsonLinesFile journal_{kJournalFile};
};

}  // namespace engine
