/*
 * Queues whole-file writes and carries them out one at a time on a worker thread. Write stores a
 * job under its path, Run takes the oldest path and writes it with the lock released, and Report
 * hands failures to their callbacks. One mutex guards the queue, the running path and the
 * failures.
 */
#include "engine/services/FileWriter.h"

#include "engine/runtime/Engine.h"
#include "engine/services/AtomicFile.h"

namespace engine {

FileWriter::~FileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The lock is already released here, because Run needs it to drain the queue and exit.
  if (thread_.joinable()) thread_.join();
  // After the join no more failures can arrive, so this delivers the last ones.
  Report();
}

FileWriter& FileWriter::Install(Engine& engine) {
  if (auto* w = engine.GetModule<FileWriter>()) return *w;
  return *engine.AddModule(std::make_unique<FileWriter>());
}

FileWriter* FileWriter::Find() {
  Engine* e = Engine::Current();
  return e ? e->GetModule<FileWriter>() : nullptr;
}

void FileWriter::Write(const std::filesystem::path& path, std::string bytes, Failure onFailure) {
  {
    std::lock_guard lock(mutex_);
    const std::string key = path.string();
    auto [it, added] = waiting_.try_emplace(key);
    it->second = {std::move(bytes), std::move(onFailure)};
    // A path already waiting keeps its place and takes the new bytes and callback: A, B, A writes
    // the newer A, then B. A path being written has left waiting_, so it is queued again.
    if (added) order_.push_back(key);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

bool FileWriter::Busy(const std::string& path) const { return running_ == path || waiting_.count(path) != 0; }

void FileWriter::WaitFor(const std::filesystem::path& path) {
  std::unique_lock lock(mutex_);
  const std::string key = path.string();
  done_.wait(lock, [&] { return !Busy(key); });
}

void FileWriter::WaitAll() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return waiting_.empty() && running_.empty(); });
}

void FileWriter::Report() {
  std::vector<std::pair<Failure, std::string>> failed;
  {
    std::lock_guard lock(mutex_);
    // Taking the list out lets callbacks run without the lock, so one may call Write again.
    failed.swap(failures_);
  }
  for (auto& [onFailure, error] : failed)
    if (onFailure) onFailure(error);
}

std::size_t FileWriter::pending() const {
  std::lock_guard lock(mutex_);
  // A path being written and queued again counts twice.
  return waiting_.size() + (running_.empty() ? 0 : 1);
}

void FileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !order_.empty(); });
    if (order_.empty()) return;  // stopping, and every write is done
    running_ = std::move(order_.front());
    order_.pop_front();
    auto node = waiting_.extract(running_);
    Job job = std::move(node.mapped());
    const std::string path = running_;
    lock.unlock();
    std::string error;
    const bool ok = WriteFileAtomically(path, job.bytes, &error);
    lock.lock();
    if (!ok) failures_.emplace_back(std::move(job.onFailure), std::move(error));
    // Cleared only after the failure is stored, so a Report following WaitFor finds it.
    running_.clear();
    done_.notify_all();
  }
}

}  // namespace engine
