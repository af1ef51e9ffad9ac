// Scene JSON: built object by object into the staging scene, then activated.
#include "JsonMutator.h"
#include "LoaderFixture.h"
#include "engine/reflect/DataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoaderFixture& f = fuzz::LoaderFixture::Get();
  f.WriteInput(data, size);
  try {
    f.engine().scenes().LoadScene(fuzz::kInputAsset, engine::LoadSceneMode::Single);
  } catch (const engine::DataError& e) {
    // A clear refusal naming the file is the expected outcome for bad data.
    fuzz::Check(!e.file().empty(), "a data error names its file");
  }
  f.Clear(nullptr);
  return 0;
}
