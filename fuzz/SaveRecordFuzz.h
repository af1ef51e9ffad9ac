#pragma once
// A save record's file, loaded the way the save master loads it. Nothing may be lost: a
// file that does not load is kept aside byte for byte, and one that loads writes back and
// reads back the same.
#include "FuzzFixture.h"
#include "core/SerializationManager.h"
#include "engine/runtime/Engine.h"

namespace fuzz {

// `use` reads the loaded record as the game goes on to.
template <class Record, class Use>
int FuzzSaveRecord(const std::uint8_t* data, std::size_t size, const std::string& fileName, Use use) {
  ResetDataDir();
  const fs::path file = DataDir() / (fileName + ".save");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteBytes(file, data, size);

  engine::Engine eng;  // holds the records; its teardown resets every static service
  Record* record = engine::Asset::Create<Record>(fileName);
  record->saveConfig.fileName = fileName;
  if (!record->Load()) {
    Check(!fs::exists(file), "an unreadable save is moved out of the way");
    Check(ReadBytes(fs::path(file) += ".corrupt") == bytes, "an unreadable save is kept byte for byte");
    return 0;
  }
  use(*record);
  using CorvalleTools::Core::SerializationManager;
  const engine::Json loaded = SerializationManager::ToJson(*record);
  Check(record->Save(), "a loaded save can be written");
  Record* again = engine::Asset::Create<Record>(fileName + "-again");
  again->saveConfig = record->saveConfig;
  Check(again->Load(), "a written save loads again");
  Check(SerializationManager::ToJson(*again) == loaded, "a written save loads back the same");
  return 0;
}

}  // namespace fuzz
