// Object templates: a tree of objects and components built from JSON, then copied into the
// scene as the game spawns them.
#include "JsonMutator.h"
#include "LoaderFixture.h"
#include "engine/reflect/DataError.h"
#include "engine/scene/Instantiate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoaderFixture& f = fuzz::LoaderFixture::Get();
  f.WriteInput(data, size);
  engine::Object* loaded = nullptr;
  try {
    loaded = f.assets().LoadOrThrow(fuzz::kInputAsset);
    if (auto* root = dynamic_cast<engine::GameObject*>(loaded)) f.engine().DestroyImmediate(engine::Instantiate(*root));
  } catch (const engine::DataError& e) {
    // A clear refusal naming the file is the expected outcome for bad data.
    fuzz::Check(!e.file().empty(), "a data error names its file");
  }
  f.Clear(loaded);
  return 0;
}
