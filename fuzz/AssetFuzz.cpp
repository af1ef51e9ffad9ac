// Asset JSON (materials, shop prices, settings, ...): a typed object read field by field.
#include "JsonMutator.h"
#include "LoaderFixture.h"
#include "engine/reflect/DataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoaderFixture& f = fuzz::LoaderFixture::Get();
  f.WriteInput(data, size);
  engine::Object* loaded = nullptr;
  try {
    loaded = f.assets().LoadOrThrow(fuzz::kInputAsset);
  } catch (const engine::DataError& e) {
    // A clear refusal naming the file is the expected outcome for bad data.
    fuzz::Check(!e.file().empty(), "a data error names its file");
  }
  f.Clear(loaded);
  return 0;
}
