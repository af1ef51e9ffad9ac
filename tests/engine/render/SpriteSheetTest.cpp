/*
 * Writes sprite and sheet descriptions into a temporary assets folder and loads them through a
 * real engine's asset database. Good files must give the right region, border and texture
 * coordinates. Bad ones must throw a DataError that names the file and the JSON field at fault,
 * and must leave nothing loaded under their path. All the tests share one 128 x 64 picture that
 * the fixture writes, so every rect is judged against that size.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/DataError.h"
#include "engine/reflect/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/runtime/Engine.h"
#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"

namespace {

class SpriteSheetTest : public ::testing::Test {
 protected:
  // The process id keeps parallel test runs apart and the counter keeps the tests of one process
  // apart, so no test finds another's files. The folder must exist before the picture is written
  // into it.
  SpriteSheetTest()
      : root(std::filesystem::temp_directory_path() / ("gm-sprites-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(counter++))) {
    std::filesystem::create_directories(root / "UI");
    eng = std::make_unique<engine::Engine>(engine::EngineConfig{0.02, root.string()});
    engine::Texture2D picture(128, 64);
    const auto png = engine::ImageCodec::Encode(picture, engine::ImageFormat::PNG);
    std::ofstream(root / "UI/Icons.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  }
  ~SpriteSheetTest() override {
    // The engine goes first, while the folder it was given as its assets root still exists.
    eng.reset();
    std::filesystem::remove_all(root);
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and a
  // load on the next line sees all of it. The folder in rel must already exist.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }

  static inline int counter = 0;
  std::filesystem::path root;
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(SpriteSheetTest, SpritesOfASheetLoadByNameWithTheirRegionAndBorder) {
  Write("UI/Icons.json", R"({"type": "SpriteSheet", "texture": "UI/Icons.png", "pixelsPerUnit": 50, "sprites": [
    {"name": "coin", "rect": {"x": 0, "y": 0, "z": 64, "w": 64}},
    {"name": "panel", "rect": {"x": 64, "y": 32, "z": 64, "w": 32}, "pivot": {"x": 0, "y": 1},
     "border": {"x": 8, "y": 4, "z": 8, "w": 4}}]})");
  auto* panel = eng->assets().Load<engine::Sprite>("UI/Icons#panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "panel");
  EXPECT_EQ(panel->pivot, engine::Vector2(0.f, 1.f));
  EXPECT_EQ(panel->border, engine::Vector4(8.f, 4.f, 8.f, 4.f));
  EXPECT_EQ(panel->pixelsPerUnit, 50.f);
  EXPECT_EQ(panel->textureSize(), engine::Vector2(128.f, 64.f));
  // A rect holds x, y, width and height in pixels, while uv holds the two opposite corners as
  // fractions: 64/128 and 32/64 give 0.5 and 0.5, then (64 + 64)/128 and (32 + 32)/64 give 1 and
  // 1.
  EXPECT_EQ(panel->uv(), engine::Vector4(0.5f, 0.5f, 1.f, 1.f));
  auto* sheet = eng->assets().Load<engine::SpriteSheet>("UI/Icons");
  ASSERT_NE(sheet, nullptr);
  // Pointers are compared: the sheet and the "#" path must lead to the same sprite object, not to
  // two equal ones.
  EXPECT_EQ(sheet->GetSprite("coin"), eng->assets().Load<engine::Sprite>("UI/Icons#coin"));
  EXPECT_EQ(sheet->GetSprite("missing"), nullptr);
}

TEST_F(SpriteSheetTest, BadSheetsFailNamingTheFileAndWhatWasExpected) {
  struct Case {
    const char* what;
    const char* json;
    // JSON path of the field to blame. In the second case 100 + 64 = 164 passes the width of 128;
    // in the third the second of the two equal names is blamed, hence index 1.
    const char* expected;
  } cases[] = {
      {"missing picture", R"({"type": "SpriteSheet", "texture": "UI/None.png", "sprites": []})", "/texture"},
      {"rect outside", R"({"type": "SpriteSheet", "texture": "UI/Icons.png",
        "sprites": [{"name": "a", "rect": {"x": 100, "y": 0, "z": 64, "w": 64}}]})", "/sprites/0/rect"},
      {"repeated name", R"({"type": "SpriteSheet", "texture": "UI/Icons.png", "sprites": [
        {"name": "a", "rect": {"x": 0, "y": 0, "z": 8, "w": 8}}, {"name": "a", "rect": {"x": 0, "y": 0, "z": 8, "w": 8}}]})",
       "/sprites/1/name"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // A new path for each case, so that no result of an earlier load can answer for this one.
    const std::string path = "UI/Bad" + std::to_string(i++);
    Write(path + ".json", c.json);
    try {
      eng->assets().LoadOrThrow(path);
      // Reached only if the load did not throw. It records the failure without leaving the loop,
      // so the other cases still run.
      ADD_FAILURE() << c.what;
    } catch (const engine::DataError& e) {
      EXPECT_NE(e.file().find(path), std::string::npos) << c.what;
      EXPECT_EQ(e.path(), c.expected) << c.what;
    }
    EXPECT_FALSE(eng->assets().IsLoaded(path)) << c.what;
  }
  Write("UI/Good.json", R"({"type": "SpriteSheet", "texture": "UI/Icons.png", "sprites": []})");
  EXPECT_NE(eng->assets().Load("UI/Good"), nullptr);
  // The sheet itself loads, as the line before shows, so it is the unknown sprite name after "#"
  // that has to throw.
  EXPECT_THROW(eng->assets().LoadOrThrow("UI/Good#nothing"), engine::DataError);
}

// Plain sprites and sheets are held to the same rules: a picture under the assets folder,
// reached without "..", nor from the top, and rects inside it (NaN is never inside).
TEST_F(SpriteSheetTest, BadSpritesAndSheetsFailAlike) {
  // A picture outside the assets folder that a loader must not reach.
  const std::filesystem::path outside = root.parent_path() / (root.filename().string() + "-outside.png");
  // A real, readable picture, so the cases that point at it cannot fail merely because the file is
  // absent. It replaces any copy left behind by an earlier run.
  std::filesystem::copy_file(root / "UI/Icons.png", outside, std::filesystem::copy_options::overwrite_existing);
  // The copy lies beside the root folder, so a single step up reaches it.
  const std::string climb = "../" + outside.filename().string();
  struct Case {
    const char* what;
    std::string texture;
    std::string rect;
    const char* expected;  // where the sheet's entry fails; a sprite fails at the same field
  } cases[] = {
      {"climbing out", climb, R"({"x": 0, "y": 0, "z": 8, "w": 8})", "/texture"},
      {"climbing out and back", "UI/../UI/Icons.png", R"({"x": 0, "y": 0, "z": 8, "w": 8})", "/texture"},
      {"rooted", outside.string(), R"({"x": 0, "y": 0, "z": 8, "w": 8})", "/texture"},
      {"empty", "", R"({"x": 0, "y": 0, "z": 8, "w": 8})", "/texture"},
      {"missing", "UI/None.png", R"({"x": 0, "y": 0, "z": 8, "w": 8})", "/texture"},
      {"past the right edge", "UI/Icons.png", R"({"x": 100, "y": 0, "z": 64, "w": 8})", "/rect"},
      {"past the top edge", "UI/Icons.png", R"({"x": 0, "y": 60, "z": 8, "w": 8})", "/rect"},
      {"left of the picture", "UI/Icons.png", R"({"x": -1, "y": 0, "z": 8, "w": 8})", "/rect"},
      {"no width", "UI/Icons.png", R"({"x": 0, "y": 0, "z": 0, "w": 8})", "/rect"},
      {"no height", "UI/Icons.png", R"({"x": 0, "y": 0, "z": 8, "w": -8})", "/rect"},
      {"a height too small to cover a texel", "UI/Icons.png", R"({"x": 0, "y": 32, "z": 8, "w": 1e-45})", "/rect"},
  };
  int i = 0;
  // The rects fail on plain sums: 100 + 64 passes 128 and 60 + 8 passes 64. The height of 1e-45 is
  // above zero, yet 32 + 1e-45 is still 32 as a float, so the region's top and bottom would
  // coincide.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Held as a Json value so that dump() adds the quotes and any escapes the path needs when it
    // is pasted into the text below.
    const engine::Json texture = c.texture;
    const std::string sprite = "UI/BadSprite" + std::to_string(i);
    const std::string sheet = "UI/BadSheet" + std::to_string(i++);
    Write(sprite + ".json", R"({"type": "Sprite", "texture": )" + texture.dump() + R"(, "rect": )" + c.rect + "}");
    Write(sheet + ".json", R"({"type": "SpriteSheet", "texture": )" + texture.dump() +
                               R"(, "sprites": [{"name": "a", "rect": )" + c.rect + "}]}");
    // The same fault sits deeper in a sheet, where the rect belongs to entry 0 of the sprites; the
    // texture field is at the top level in both kinds of file.
    const std::string sheetField = std::string(c.expected) == "/rect" ? "/sprites/0/rect" : "/texture";
    const std::pair<std::string, std::string> loads[] = {{sprite, c.expected}, {sheet, sheetField}};
    for (const auto& [path, field] : loads) {
      try {
        eng->assets().LoadOrThrow(path);
        ADD_FAILURE() << path << " loaded";
      } catch (const engine::DataError& e) {
        EXPECT_NE(e.file().find(path), std::string::npos) << path;
        EXPECT_EQ(e.path(), field) << path;
      }
      EXPECT_FALSE(eng->assets().IsLoaded(path)) << path;
    }
  }
  // It lies outside the root, so the fixture's clean-up would not remove it.
  std::filesystem::remove(outside);
  // A width past the float range is no size either.
  Write("UI/Huge.json", R"({"type": "Sprite", "texture": "UI/Icons.png", "rect": {"x": 0, "y": 0, "z": 1e39, "w": 8}})");
  // The largest float is about 3.4e38, so 1e39 does not fit.
  EXPECT_THROW(eng->assets().LoadOrThrow("UI/Huge"), engine::DataError);
  // Ends exactly on the right and top edges, 64 + 64 = 128 and 32 + 32 = 64: touching an edge
  // still counts as inside.
  Write("UI/Fine.json", R"({"type": "Sprite", "texture": "UI/Icons.png", "rect": {"x": 64, "y": 32, "z": 64, "w": 32}})");
  auto* fine = eng->assets().Load<engine::Sprite>("UI/Fine");
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(fine->textureSize(), engine::Vector2(128.f, 64.f));
  EXPECT_EQ(fine->uv(), engine::Vector4(0.5f, 0.5f, 1.f, 1.f));
}

}  // namespace
