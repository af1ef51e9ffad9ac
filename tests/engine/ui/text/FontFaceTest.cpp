/*
 * Writes small generated fonts to disk and checks what FontFace makes of their single drawn glyph.
 * Each test has a temporary folder, and Open turns a contour into a file there and loads it. One
 * test uses a rectangle, the other contours that enclose no area.
 */
#include "engine/ui/text/FontFace.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TinyFont.h"

namespace {

namespace fs = std::filesystem;

// A font file of its own for each test, removed afterwards.
struct FontFaceTest : ::testing::Test {
  fs::path folder;
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs this writable copy, which afterwards
    // holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "gm-font-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    // With an error code the removal does not throw for a file system error during cleanup.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  std::unique_ptr<engine::FontFace> Open(const std::vector<std::pair<int, int>>& contour) {
    const fs::path file = folder / "Tiny.ttf";
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before the font is opened.
    std::ofstream(file, std::ios::binary) << fonttest::TinyFont::Make(contour);
    std::string error;
    auto face = engine::FontFace::Open(file.string(), error);
    EXPECT_NE(face, nullptr) << error;
    return face;
  }
};

TEST_F(FontFaceTest, AGlyphWithAreaGivesItsCoverage) {
  auto face = Open({{100, 0}, {100, 700}, {600, 700}, {600, 0}});
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Glyph(U'A').index, 1u);
  engine::GlyphBitmap bitmap;
  ASSERT_TRUE(face->Rasterize(1, 32, false, false, bitmap));
  EXPECT_GT(bitmap.width, 0);
  EXPECT_GT(bitmap.height, 0);
  EXPECT_EQ(bitmap.pixels.size(), static_cast<std::size_t>(bitmap.width * bitmap.height));
}

// Outlines without width (a damaged file) give FreeType a bitmap with rows but no columns
// and no buffer: a glyph without pixels, not a copy from nowhere.
TEST_F(FontFaceTest, AnOutlineWithoutWidthIsAGlyphWithoutPixels) {
  const std::vector<std::vector<std::pair<int, int>>> contours = {
      {{0, 0}, {0, 700}, {0, 350}},
      {{0, 0}, {0, 700}},
  };
  for (const auto& contour : contours) {
    SCOPED_TRACE(contour.size());
    auto face = Open(contour);
    ASSERT_NE(face, nullptr);
    for (bool bold : {false, true}) {
      engine::GlyphBitmap bitmap;
      // A value left from earlier use, to show that Rasterize resets the width instead of leaving
      // it.
      bitmap.width = 7;
      ASSERT_TRUE(face->Rasterize(1, 32, bold, false, bitmap));
      EXPECT_EQ(bitmap.width, 0);
      EXPECT_EQ(bitmap.height, 0);
      EXPECT_TRUE(bitmap.pixels.empty());
    }
  }
}

}  // namespace
