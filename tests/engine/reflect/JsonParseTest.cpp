/*
 * Feeds broken, deeply nested and binary input to ParseJson and checks that failures arrive as a
 * DataError. For text, the error must name the file, the path reached and what was expected there.
 * Nesting has a fixed bound for text and CBOR alike, so hostile depth ends in an error and not in
 * an exhausted stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/DataError.h"
#include "engine/reflect/JsonParse.h"

namespace {

// Wraps inner in the given number of arrays: depth 2 gives "[[1]]".
std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonParseTest, EveryFailureNamesTheFileAndThePathReached) {
  struct Case {
    std::string text, path, expected;
  } cases[] = {
      {R"({"a": {"b": [1, -1e400]}})", "/a/b/1", "number overflow"},
      {R"({"speed": 1e400})", "/speed", "number overflow"},
      {R"([{"name": "A"}, {"name": ]})", "/1/name", "valid JSON"},
      {R"({"configs": {"deep": )" + Nested(100000) + "}}", "/configs/deep/0/0", "nested at most 256 deep"},
      {Nested(257), "/0/0", "nested at most 256 deep"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    try {
      engine::ParseJson(c.text, "Data/Bad.json");
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "parsed";
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.file(), "Data/Bad.json");
      // Only the beginning is compared, because a text refused for its depth reports a very long
      // path of repeated "/0".
      EXPECT_EQ(e.path().substr(0, c.path.size()), c.path) << e.what();
      EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(JsonParseTest, AcceptsNestingUpToTheBoundAndKeepsKeyOrder) {
  // Exactly at the bound has to pass, while the 257 levels in the table above are one too many.
  engine::Json deep = engine::ParseJson(Nested(engine::kMaxJsonDepth), "ok.json");
  EXPECT_TRUE(deep.is_array());
  engine::Json j = engine::ParseJson(R"({"z": 1, "a": [true, null], "m": "x"})", "ok.json");
  EXPECT_EQ(j.dump(), R"({"z":1,"a":[true,null],"m":"x"})");
}

TEST(JsonParseTest, BinaryFilesHaveTheSameBound) {
  std::vector<std::uint8_t> ok = engine::Json::to_cbor(engine::Json{{"level", 3}});
  EXPECT_EQ(engine::ParseJson(std::string(ok.begin(), ok.end()), "p.save", engine::JsonFormat::Cbor)["level"], 3);
  // 0x81 opens an array of one element, so this nests 100000 deep.
  std::string deep(100000, '\x81');
  deep += '\x01';
  EXPECT_THROW(engine::ParseJson(deep, "p.save", engine::JsonFormat::Cbor), engine::DataError);
  // In CBOR 0xff is the stop code for open-ended items, so it cannot begin a value.
  EXPECT_THROW(engine::ParseJson("\xff\x01", "p.save", engine::JsonFormat::Cbor), engine::DataError);
}

}  // namespace
