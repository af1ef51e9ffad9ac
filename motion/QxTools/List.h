#pragma once
#include <vector>

#include "engine/math/Random.h"

namespace QxTools {

class List {
 public:
  // The items in random order. Empties `list`: callers that need it afterwards pass a copy.
  template <class T>
  static std::vector<T> Shuffle(std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    while (!list.empty()) {
      const int index = engine::Random::Range(0, static_cast<int>(list.size()));
      result.push_back(std::move(list[static_cast<std::size_t>(index)]));
      list.erase(list.begin() + index);
    }
    return result;
  }
};

}  // namespace QxTools
