// The user's record: sessions, last time played, game options ("UserData.save").
#include "JsonMutator.h"
#include "SaveRecordFuzz.h"
#include "framework/UserSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzSaveRecord<CorvalleFramework::UserSave>(
      data, size, "UserData", [](CorvalleFramework::UserSave& u) { (void)u.LastTimePlayed.Get(); });
}
