// The player's progress record ("PlayerData.save").
#include "JsonMutator.h"
#include "SaveRecordFuzz.h"
#include "framework/PlayerSave.h"

// Puts the input through the save-record round trip and reads the analytics level of a record that
// loads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzSaveRecord<CorvalleFramework::PlayerSave>(
      data, size, "PlayerData", [](CorvalleFramework::PlayerSave& p) { (void)p.AnalyticsLevel(); });
}
