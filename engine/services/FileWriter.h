#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/runtime/EngineModule.h"

namespace engine {

class Engine;

// Writes whole files atomically (WriteFileAtomically) on one thread of its own, so that a
// frame never waits on the disk. The game stays on its thread: this thread only does the file
// I/O. A write asked for a file whose last write has not started yet replaces that one; a
// reader of a file first waits for the writes of it (WaitFor); destroying the writer (the
// engine's end) finishes every write asked for, then joins the thread.
class FileWriter final : public EngineModule {
 public:
  // Called on the game's thread (Report, each frame) with why a write failed.
  using Failure = std::function<void(const std::string& error)>;

  FileWriter() = default;
  ~FileWriter() override;
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // The engine's writer, installed on first use.
  static FileWriter& Install(Engine& engine);
  // The current engine's writer, or none when file writes are done in place.
  static FileWriter* Find();

  void Write(const std::filesystem::path& path, std::string bytes, Failure onFailure = {});
  // Until no write of `path` waits or runs.
  void WaitFor(const std::filesystem::path& path);
  // Until every write asked for is done.
  void WaitAll();
  // Calls the failure callbacks of the writes that failed since the last call.
  void Report();
  // Writes asked for and not yet done (tests and benchmarks).
  std::size_t pending() const;

  void PreUpdate(double) override { Report(); }

 private:
  struct Job {
    std::string bytes;
    Failure onFailure;
  };
  void Run();
  bool Busy(const std::string& path) const;  // with the lock held

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job came, or the writer stops
  std::condition_variable done_;  // a job finished
  std::map<std::string, Job> waiting_;
  std::deque<std::string> order_;  // waiting paths, oldest first
  std::string running_;            // the path being written, empty when idle
  std::vector<std::pair<Failure, std::string>> failures_;
  bool stopping_ = false;
  std::thread thread_;  // started by the first write
};

}  // namespace engine
