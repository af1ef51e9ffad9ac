#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

namespace {
std::filesystem::path TemporaryOf(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}
}  // namespace

void RemoveInterruptedWrite(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(TemporaryOf(path), ec);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error) {
  const std::filesystem::path temp = TemporaryOf(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temp.string() + ": " + std::strerror(errno));

  // The data reaches the disk before the rename, so a power cut leaves the old file or the
  // new one, never an empty one. The folder is not synced: losing the rename keeps the old file.
  bool ok = WriteAll(fd, contents) && ::fdatasync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  std::error_code ec;
  if (!ok) {
    std::filesystem::remove(temp, ec);
    return Fail(error, "cannot write " + temp.string() + ": " + std::strerror(savedErrno));
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return Fail(error, "cannot replace " + path.string() + ": " + ec.message());
  }
  return true;
}

}  // namespace engine
