#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `contents` so that a crash leaves either the old file or the new
// one, never a torn mix: the bytes go to a temporary file in the same folder, are flushed
// to disk, then renamed over the target. On failure the target is untouched, the
// temporary file is removed and `error` (when given) says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string* error = nullptr);

// Removes the temporary file a write of `path` killed before its rename left behind; the
// target itself still holds the last complete contents. For readers, before they read.
void RemoveInterruptedWrite(const std::filesystem::path& path);

}  // namespace engine
