/*
 * The exception for bad data, carrying file, path and expectation both as one message and as
 * separate parts.
 */
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A data file that does not hold what its reader expects.
class DataError : public std::runtime_error {
 public:
  // The base is built first, so Describe reads the strings before the members move them away.
  DataError(std::string file, std::string path, std::string expected)
      : std::runtime_error(Describe(file, path, expected)),
        file_(std::move(file)), path_(std::move(path)), expected_(std::move(expected)) {}
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const std::string& expected() const { return expected_; }

  static std::string Describe(const std::string& file, const std::string& path, const std::string& expected) {
    // Empty file and path with "a number" give "<data>: at /: expected a number".
    return (file.empty() ? std::string("<data>") : file) + ": at " + (path.empty() ? "/" : path) +
           ": expected " + expected;
  }

 private:
  std::string file_, path_, expected_;
};

}  // namespace engine
