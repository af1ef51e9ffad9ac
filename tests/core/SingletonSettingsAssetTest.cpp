/*
 * Checks which settings classes BeforeFirstScene::Run loads from the Resources folder and how long
 * a loaded instance lasts. Four classes cover the cases: attribute and file agree, the file is
 * absent, the attribute is absent, and the file holds another class. The fixture writes the files
 * and sets the assets root first, because the hooks look for the files when they run.
 */
#include "core/SingletonSettingsAsset.h"

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "core/BeforeFirstScene.h"
#include "engine/core/Debug.h"

namespace {

using CorvalleTools::Core::BeforeFirstScene;
using CorvalleTools::Core::SingletonSettingsAsset;
using CorvalleTools::Core::SingletonSettingsAssetAttribute;

class GameSettings : public SingletonSettingsAsset<GameSettings> {
  GM_OBJECT(GameSettings, SingletonSettingsAsset<GameSettings>)
 public:
  int value = 1;
};
GM_REGISTER(GameSettings, "Tests.Core.GameSettings") {
  t.Field("value", &GameSettings::value);
  // The attribute names the file, which need not match the class: this one is read from
  // Resources/GameSettingsFile.json.
  t.Attr(SingletonSettingsAssetAttribute::kName, SingletonSettingsAssetAttribute("GameSettingsFile").ToJson());
}

class MissingFileSettings : public SingletonSettingsAsset<MissingFileSettings> {
  GM_OBJECT(MissingFileSettings, SingletonSettingsAsset<MissingFileSettings>)
};
GM_REGISTER(MissingFileSettings, "Tests.Core.MissingFileSettings") {
  t.Attr(SingletonSettingsAssetAttribute::kName, SingletonSettingsAssetAttribute("NoSuchSettings").ToJson());
}

// A file exists under its class name, but without the attribute it is not looked for.
class UnmarkedSettings : public SingletonSettingsAsset<UnmarkedSettings> {
  GM_OBJECT(UnmarkedSettings, SingletonSettingsAsset<UnmarkedSettings>)
};
GM_REGISTER(UnmarkedSettings, "Tests.Core.UnmarkedSettings") {}

// Its file holds another class: it must not register that asset as its own.
class MislabelledSettings : public SingletonSettingsAsset<MislabelledSettings> {
  GM_OBJECT(MislabelledSettings, SingletonSettingsAsset<MislabelledSettings>)
};
GM_REGISTER(MislabelledSettings, "Tests.Core.MislabelledSettings") {
  t.Attr(SingletonSettingsAssetAttribute::kName, SingletonSettingsAssetAttribute("Mislabelled").ToJson());
}

class SingletonSettingsAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 7 differs from the member's default of 1, so reading it back proves that the file's
    // fields were applied.
    files.Write("Resources/GameSettingsFile", R"({"type": "Tests.Core.GameSettings", "value": 7})");
    files.Write("Resources/UnmarkedSettings", R"({"type": "Tests.Core.UnmarkedSettings"})");
    // The 9 tells this asset apart from the real GameSettings file, so a mix-up between the two
    // would show in the value check.
    files.Write("Resources/Mislabelled", R"({"type": "Tests.Core.GameSettings", "value": 9})");
    eng.assets().SetRoot(files.root());
  }
  // Declared ahead of the engine and so destroyed after it: the folder stays in place as long as
  // the engine may read from it.
  TempAssets files;
  engine::Engine eng;
};

TEST_F(SingletonSettingsAssetTest, EachMarkedClassIsLoadedFromTheResourcesByItsFileName) {
  EXPECT_EQ(GameSettings::Instance(), nullptr) << "never loaded on demand";
  // Capturing starts before the hooks run, so errors logged during loading are counted.
  engine::LogCapture cap;
  BeforeFirstScene::Run();
  ASSERT_NE(GameSettings::Instance(), nullptr);
  EXPECT_EQ(GameSettings::Instance()->value, 7);
  EXPECT_EQ(MissingFileSettings::Instance(), nullptr);
  EXPECT_EQ(UnmarkedSettings::Instance(), nullptr);
  EXPECT_EQ(MislabelledSettings::Instance(), nullptr);
  EXPECT_EQ(cap.Count(engine::LogType::Error), 0) << "skipped classes make no noise";
}

TEST_F(SingletonSettingsAssetTest, InstanceDoesNotOutliveItsEngine) {
  {
    engine::Engine inner;
    // The inner engine has its own assets, so the root set in SetUp does not serve it.
    inner.assets().SetRoot(files.root());
    BeforeFirstScene::Run();
    EXPECT_NE(GameSettings::Instance(), nullptr);
  }
  // The fixture's engine is still alive here, but the hooks ran for the inner one, so no instance
  // is left.
  EXPECT_EQ(GameSettings::Instance(), nullptr);
}

TEST_F(SingletonSettingsAssetTest, AttributeReadsOnlyTheClassOwnFileName) {
  auto attr = SingletonSettingsAssetAttribute::Of(GameSettings::StaticType());
  ASSERT_TRUE(attr.has_value());
  EXPECT_EQ(attr->Filename(), "GameSettingsFile");
  EXPECT_FALSE(SingletonSettingsAssetAttribute::Of(UnmarkedSettings::StaticType()).has_value());
}

}  // namespace
