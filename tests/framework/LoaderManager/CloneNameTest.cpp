#include "framework/LoaderManager/CloneName.h"

#include <gtest/gtest.h>

namespace {

using CorvalleTools::LoaderManager::WithoutCloneSuffix;

// Scene contents, prefab contents and content-data copies all lose every "(Clone)".
TEST(CloneNameTest, EveryCloneMarkIsRemoved) {
  const std::pair<const char*, const char*> cases[] = {
      {"Level 3(Clone)", "Level 3"}, {"Hub(Clone)(Clone)", "Hub"}, {"A(Clone) B", "A B"},
      {"Plain", "Plain"},            {"", ""},                     {"(Clone)", ""},
  };
  for (auto [name, expected] : cases) EXPECT_EQ(WithoutCloneSuffix(name), expected) << name;
}

}  // namespace
