#include "core/SerializationManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/object/Object.h"
#include "engine/reflect/JsonParse.h"
#include "engine/reflect/ObjectFields.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FileWriter.h"

namespace CorvalleTools::Core {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxIterations = 1000;

bool IsDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The candidate after `current`: "a_0001.save" gives "a_0002.save", "a.save" gives "a_0001.save".
std::string NextCandidate(const std::string& current, const std::string& extension) {
  auto bar = current.rfind('_');
  if (bar != std::string::npos && current.size() >= bar + 5) {
    std::string four = current.substr(bar + 1, 4);
    if (IsDigits(four)) {
      char digits[16];
      std::snprintf(digits, sizeof digits, "%04d", std::stoi(four) + 1);
      return current.substr(0, bar + 1) + digits + extension;
    }
  }
  fs::path p(current);
  return (p.parent_path() / (p.stem().string() + "_0001" + extension)).string();
}

bool ReadWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
}

// The player's progress stays recoverable: the bad file goes aside, not away.
void MoveAside(const std::string& path) {
  std::error_code ec;
  fs::rename(path, path + ".corrupt", ec);
  if (ec) engine::Debug::LogError("[Save] Error, can not move aside " + path + ": " + ec.message());
  else engine::Debug::LogWarning("[Save] Unreadable file kept as " + path + ".corrupt");
}

void LogWriteFailure(const std::string& path, const std::string& error) {
  engine::Debug::LogError("[Save] Error, fail to write file at " + path + ": " + error);
}

// With the engine's file writer the write happens off the frame and a failure is logged when
// the writer reports it; without one it happens here.
bool WriteFile(const std::string& path, std::string_view bytes) {
  if (auto* writer = engine::FileWriter::Find()) {
    writer->Write(path, std::string(bytes), [path](const std::string& error) { LogWriteFailure(path, error); });
    return true;
  }
  std::string error;
  if (engine::WriteFileAtomically(path, bytes, &error)) return true;
  LogWriteFailure(path, error);
  return false;
}

// Reads and name checks see the newest contents: the writes asked for are done first.
void WaitForWrites(const std::string& path) {
  if (auto* writer = engine::FileWriter::Find()) writer->WaitFor(path);
}

}  // namespace

bool SerializationManager::ResolvePathConflict(const std::string& filePath, ExistingFileResolveMode mode,
                                               std::string& resolved) {
  fs::path folder = fs::path(filePath).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    if (ec) {
      engine::Debug::LogError("[Save] Error, can not create folder " + folder.string() + ": " + ec.message());
      resolved = filePath;
      return false;
    }
  }
  return ResolveExistingFile(mode, filePath, resolved);
}

bool SerializationManager::ResolveExistingFile(ExistingFileResolveMode mode, const std::string& fullPath,
                                               std::string& resolved) {
  resolved = fullPath;
  switch (mode) {
    case ExistingFileResolveMode::Replace:
      return true;
    case ExistingFileResolveMode::Ignore:
      return false;
    case ExistingFileResolveMode::Increment: {
      if (auto* writer = engine::FileWriter::Find()) writer->WaitAll();
      std::error_code ec;
      if (!fs::exists(fullPath, ec)) return true;
      const std::string extension = fs::path(fullPath).extension().string();
      std::string current = fullPath;
      for (int i = 0; i < kMaxIterations; ++i) {
        current = NextCandidate(current, extension);
        if (!fs::exists(current, ec)) break;
        if (i == kMaxIterations - 1) engine::Debug::Log("count OUT, more than 1000 file with same user name");
      }
      resolved = current;
      return true;
    }
  }
  return false;
}

engine::Json SerializationManager::ToJson(const engine::Object& object) { return engine::WriteObjectFields(object); }

void SerializationManager::FromJson(engine::Object& object, const engine::Json& j, const std::string& file) {
  engine::ReadContext ctx;
  ctx.file = file;
  if (!j.is_object()) ctx.Fail("an object of fields");
  const engine::Json before = engine::WriteObjectFields(object);
  const engine::TypeInfo& type = object.GetType();
  void* self = type.fromObject(&object);
  try {
    type.ForEachField(self, [&](const engine::FieldInfo& f, void* p) {
      if (f.isStatic) return;
      auto it = j.find(f.name);
      if (it == j.end()) return;
      engine::ReadContext::Scope scope(ctx, f.name);
      f.fromJson(p, *it, ctx);
    });
  } catch (...) {
    // Put back what the failed read already changed.
    type.ForEachField(self, [&](const engine::FieldInfo& f, void* p) {
      if (f.isStatic) return;
      engine::ReadContext quiet;
      try { f.fromJson(p, before.at(f.name), quiet); } catch (...) {}
    });
    throw;
  }
}

bool SerializationManager::SaveToJson(const engine::Object& object, const std::string& filePath,
                                      ExistingFileResolveMode mode) {
  std::string path;
  if (!ResolvePathConflict(filePath, mode, path)) {
    engine::Debug::LogError("[Save] Error, can not solve conflict with file path name " + filePath);
    return false;
  }
  std::string text;
  try {
    text = ToJson(object).dump();
  } catch (const std::exception& e) {
    engine::Debug::LogError("[Save] Error, can not serialise " + object.name() + ": " + e.what());
    return false;
  }
  return WriteFile(path, text);
}

bool SerializationManager::SaveToBinary(const engine::Object& object, const std::string& filePath,
                                        ExistingFileResolveMode mode) {
  std::string path;
  if (!ResolvePathConflict(filePath, mode, path)) {
    engine::Debug::LogError("[Save] Error, can not solve conflict with file path name " + filePath);
    return false;
  }
  std::vector<std::uint8_t> bytes = engine::Json::to_cbor(ToJson(object));
  return WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool SerializationManager::OverwriteFromJson(engine::Object& object, const std::string& filePath) {
  return OverwriteFrom(object, filePath, false);
}

bool SerializationManager::OverwriteFrom(engine::Object& object, const std::string& filePath, bool binary) {
  WaitForWrites(filePath);
  engine::RemoveInterruptedWrite(filePath);
  std::error_code ec;
  if (!fs::exists(filePath, ec)) return false;
  std::string text;
  try {
    if (!ReadWhole(filePath, text)) throw std::runtime_error("unreadable");
    engine::Json j = engine::ParseJson(text, filePath, binary ? engine::JsonFormat::Cbor : engine::JsonFormat::Text);
    FromJson(object, j, filePath);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(engine::Format("[Save] Error, fail to load file at {0}", filePath));
    engine::Debug::Log(std::string("[Save] ") + e.what());
    MoveAside(filePath);
    return false;
  }
}

bool SerializationManager::NewFrom(engine::Object& object, const std::string& filePath, bool binary) {
  WaitForWrites(filePath);
  std::error_code ec;
  if (!fs::exists(filePath, ec)) {
    if (binary) engine::Debug::LogError(engine::Format("[Save] Error, can not load from path {0}", filePath));
    return false;
  }
  return OverwriteFrom(object, filePath, binary);
}

}  // namespace CorvalleTools::Core
