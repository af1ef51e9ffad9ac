/*
 * Loads and unloads one level scene through three pairs of member-function pointers. Each pair
 * gets its own engine and build list, loads additively, steps frames until the operation is done,
 * then unloads the same way and checks that the scene is gone.
 */
#include "framework/LoaderManager/SceneReference.h"

#include <gtest/gtest.h>

#include "LoaderTestScenes.h"

namespace {

using CorvalleTools::LoaderManager::SceneReference;

// Each loader form with load parameters and each unloader with options reaches the scene
// its reference names, by path or by build index.
TEST(SceneReferenceTest, ParameterAndOptionFormsLoadAndUnloadTheNamedScene) {
  using Load = std::shared_ptr<engine::AsyncOperation> (SceneReference::*)(engine::LoadSceneParameters) const;
  using Unload = std::shared_ptr<engine::AsyncOperation> (SceneReference::*)(engine::UnloadSceneOptions) const;
  const std::tuple<const char*, Load, Unload> forms[] = {
      {"ByName", &SceneReference::LoadSceneByNameAsynch, &SceneReference::UnloadSceneByNameAsynch},
      {"ByPath", &SceneReference::LoadSceneByPathAsynch, &SceneReference::UnloadSceneByPathAsynch},
      {"ByBuildIndex", &SceneReference::LoadSceneByBuildIndexAsync, &SceneReference::UnloadSceneByBuildIndexAsync},
  };
  for (auto [name, load, unload] : forms) {
    SCOPED_TRACE(name);
    // A new engine for each form means that no scene loaded by an earlier form can satisfy the
    // checks.
    engine::Engine eng;
    LoaderTestScenes scenes(eng);
    SceneReference ref;
    // Index 1 and the path both name LevelA in the build list, so GetSceneByPath can check the
    // result whichever field a form reads.
    ref.sceneBuildIndex = 1;
    ref.scenePath = "Scenes/LevelA";
    auto loading = (ref.*load)(engine::LoadSceneParameters{engine::LoadSceneMode::Additive});
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return loading->isDone(); }));
    ASSERT_NE(ref.GetSceneByPath(), nullptr);
    auto unloading = (ref.*unload)(engine::UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);
    ASSERT_NE(unloading, nullptr);
    ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return unloading->isDone(); }));
    EXPECT_EQ(ref.GetSceneByPath(), nullptr);
    // With the scene already gone, the unloader returns null instead of an operation.
    EXPECT_EQ((ref.*unload)(engine::UnloadSceneOptions::None), nullptr) << "nothing left to unload";
  }
}

}  // namespace
