// Asset JSON (materials, shop prices, settings, ...): a typed object read field by field.
#include "JsonMutator.h"
#include "LoaderFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoaderFixture& f = fuzz::LoaderFixture::Get();
  engine::Object* loaded = f.LoadInput(data, size);
  f.Clear(loaded);
  return 0;
}
