/*
 * Picks, shuffles and edits vectors in place. The random picks go through RandomIndex, which
 * throws on an empty list, and ShuffleRandomItem builds on the seeded Shuffle. Membership is
 * tested with == in a linear search, so the add and remove helpers suit short lists.
 */
#pragma once
#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"

namespace CorvalleTools::Core {

// Helpers over lists. Unseeded picks use the engine's generator; seeded ones a generator
// of their own seeded with the given value.
class ListX {
 public:
  static constexpr const char* kEmptyListError = "Can't get a random item from an empty list !";

  // The list must not be empty: front and back are undefined on an empty vector, and nothing
  // checks for it here.
  template <class T>
  static T& FirstItem(std::vector<T>& list) { return list.front(); }
  template <class T>
  static T& LastItem(std::vector<T>& list) { return list.back(); }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    // A Fisher-Yates shuffle: each pass fixes the last open slot with a pick from those up to and
    // including it. Range excludes its upper bound, so i - 1 can be picked and an item may stay
    // where it is.
    for (int i = static_cast<int>(list.size()); i >= 2; --i) std::swap(list[i - 1], list[engine::Random::Range(0, i)]);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, int seed) {
    std::mt19937 g(static_cast<std::uint32_t>(seed));
    // This distribution includes both bounds, hence i - 1. Its results are not fixed by the
    // standard, so a seed's order may differ between standard libraries.
    for (int i = static_cast<int>(list.size()); i >= 2; --i)
      std::swap(list[i - 1], list[std::uniform_int_distribution<int>(0, i - 1)(g)]);
  }

  template <class T>
  static int RandomIndex(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range(kEmptyListError);
    return engine::Random::Range(0, static_cast<int>(list.size()));
  }
  template <class T>
  static int RandomIndex(const std::vector<T>& list, int seed) {
    if (list.empty()) throw std::out_of_range(kEmptyListError);
    std::mt19937 g(static_cast<std::uint32_t>(seed));
    return std::uniform_int_distribution<int>(0, static_cast<int>(list.size()) - 1)(g);
  }
  // The reference points into the list and lasts only as long as that element stays in place.
  template <class T>
  static const T& RandomItem(const std::vector<T>& list) { return list[RandomIndex(list)]; }
  template <class T>
  static const T& RandomItem(const std::vector<T>& list, int seed) { return list[RandomIndex(list, seed)]; }

  // Consecutive seeds deal the whole list in one seeded order before the order changes.
  template <class T>
  static T ShuffleRandomItem(const std::vector<T>& list, int seed) {
    // This must come before the divisions by n below.
    if (list.empty()) throw std::out_of_range(kEmptyListError);
    const int n = static_cast<int>(list.size());
    std::vector<T> copy = list;
    // The division rounds down for negative seeds too, so each round covers n seeds. With n = 4,
    // seeds 4 to 7 are round 1 with k from 0 to 3, and seeds -4 to -1 are round -1, also with k
    // from 0 to 3.
    int round = seed >= 0 ? seed / n : -((-seed + n - 1) / n);
    Shuffle(copy, round);
    int k = ((seed % n) + n) % n;
    return copy[k];
  }

  template <class T>
  static void AddIfNotContains(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void AddIfNotContains(std::vector<T>& list, const std::vector<T>& items) {
    // Each item is checked against the growing list, so a duplicate within items is added once.
    for (auto& i : items) AddIfNotContains(list, i);
  }
  template <class T>
  static void RemoveIfContains(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    // Only the first match is erased; later duplicates stay, and the order of the rest is kept.
    if (it != list.end()) list.erase(it);
  }
  template <class T>
  static void RemoveIfContains(std::vector<T>& list, const std::vector<T>& items) {
    for (auto& i : items) RemoveIfContains(list, i);
  }
};

}  // namespace CorvalleTools::Core
