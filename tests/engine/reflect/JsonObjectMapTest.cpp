#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/reflect/Json.h"

namespace {

std::string ManyKeys(int n) {
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(n - i) + "\":" + std::to_string(i);
  return text + "}";
}

TEST(JsonObjectMapTest, KeepsInsertionOrderThroughFindEraseAndReinsert) {
  engine::Json j = engine::Json::object();
  for (int i = 40; i > 0; --i) j["k" + std::to_string(i)] = i;  // past the straight-search size
  EXPECT_EQ(j.begin().key(), "k40");
  EXPECT_EQ(j["k7"], 7);
  EXPECT_EQ(j.count("k41"), 0u);
  EXPECT_EQ(j.erase("k40"), 1u);
  EXPECT_EQ(j.erase("k40"), 0u);
  EXPECT_EQ(j.begin().key(), "k39");
  j["k40"] = 0;  // back, now last
  EXPECT_EQ((--j.end()).key(), "k40");
  EXPECT_EQ(j.size(), 40u);
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(j.at("k" + std::to_string(i)), i == 40 ? 0 : i) << i;
  engine::Json copy = j;
  copy.erase("k1");
  EXPECT_TRUE(j.contains("k1"));
  EXPECT_FALSE(copy.contains("k1"));
  EXPECT_EQ(copy["k2"], 2);
  j.clear();
  for (int i = 0; i < 20; ++i) j["n" + std::to_string(i)] = i;
  EXPECT_EQ(j["n19"], 19);
  EXPECT_FALSE(j.contains("k2"));
}

// Parsing used to search the keys so far for each new key: 200k keys took over a minute.
TEST(JsonObjectMapTest, ReadingManyKeysIsLinear) {
  const std::string text = ManyKeys(200000);
  const auto start = std::chrono::steady_clock::now();
  engine::Json j = engine::Json::parse(text);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(j.size(), 200000u);
  EXPECT_EQ(j["k1"], 199999);
  EXPECT_EQ(j.begin().key(), "k200000");
  EXPECT_LT(seconds, 5.0);  // generous: well under a second in an optimised build
  EXPECT_EQ(j.dump().size(), text.size());
}

}  // namespace
