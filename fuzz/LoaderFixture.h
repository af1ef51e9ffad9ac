#pragma once
// One engine for the whole run over an assets root of the shipped data plus the input, so
// shipped assets the input refers to load once. After each input everything it made goes
// again: the input itself, the scenes it loaded and what its objects moved out of them.
#include <memory>

#include "FuzzFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/DataError.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace fuzz {

class LoaderFixture {
 public:
  // Never torn down: at exit the statics the engine's teardown reaches may already be gone.
  static LoaderFixture& Get() {
    static LoaderFixture& fixture = *std::make_unique<LoaderFixture>().release();
    return fixture;
  }

  engine::Engine& engine() { return eng_; }
  engine::AssetDatabase& assets() { return eng_.assets(); }

  void WriteInput(const std::uint8_t* data, std::size_t size) { WriteBytes(InputAssetFile(), data, size); }

  // Writes the input and loads it as an asset: null when it is refused.
  engine::Object* LoadInput(const std::uint8_t* data, std::size_t size) {
    WriteInput(data, size);
    try {
      return assets().LoadOrThrow(kInputAsset);
    } catch (const engine::DataError& e) {
      // A clear refusal naming the file is the expected outcome for bad data.
      Check(!e.file().empty(), "a data error names its file");
      return nullptr;
    }
  }

  // Drops what the last input left behind; `loaded` is the input's asset or template, if any.
  void Clear(engine::Object* loaded) {
    if (loaded) {
      auto* go = dynamic_cast<engine::GameObject*>(loaded);
      assets().Remove(loaded);  // a template is only listed, an asset is also freed here
      if (go) eng_.DestroyImmediate(go);
    }
    engine::SceneManager& scenes = eng_.scenes();
    for (engine::Scene* s : scenes.loadedScenes()) scenes.UnloadScene(*s);
    for (engine::GameObject* go : scenes.persistentScene().GetRootGameObjects()) eng_.DestroyImmediate(go);
    eng_.routines().StopAll();
    Check(!assets().IsLoaded(kInputAsset), "the input is forgotten after each run");
  }

  LoaderFixture() : eng_(Config()) {}

 private:
  static engine::EngineConfig Config() {
    engine::EngineConfig c;
    ResetDataDir();
    c.assetsRoot = AssetsRoot();
    return c;
  }
  engine::Engine eng_;
};

}  // namespace fuzz
