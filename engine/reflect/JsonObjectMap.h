/*
 * Stores JSON members as a vector of key/value pairs searched by key, and serves nlohmann's
 * basic_json as its object type. Inserting, reading and erasing by key go through Locate, which
 * scans small objects and uses an open-addressing hash table for larger ones. The table is brought
 * up to date inside the look-up itself, so an append does no index work until the next search.
 * Erasing or clearing drops it, because the stored positions would no longer match the entries.
 */
#pragma once
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The object storage of our JSON: keys stay in insertion order (records are written in
// declaration order), and once an object grows past a few keys a hash index over the
// positions finds keys, so reading an object of n keys costs O(n), not O(n^2).
// The index holds positions, not pointers, so it survives the vector growing; anything
// that removes entries drops it and the next look-up rebuilds it.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct JsonObjectMap : std::vector<std::pair<const Key, T>, Allocator> {
  using key_type = Key;
  using mapped_type = T;
  using Container = std::vector<std::pair<const Key, T>, Allocator>;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = typename Container::size_type;
  using value_type = typename Container::value_type;
  using key_compare = std::equal_to<>;

  // Lets the look-up templates take string-like keys without building a Key, and keeps iterators
  // out so that erase(pos) picks the iterator overload.
  template <class K>
  static constexpr bool kKeyLike =
      nlohmann::detail::is_usable_as_key_type<key_compare, key_type, K>::value &&
      std::is_convertible_v<const K&, std::string_view>;

  JsonObjectMap() noexcept(noexcept(Container())) : Container{} {}
  explicit JsonObjectMap(const Allocator& alloc) noexcept(noexcept(Container(alloc))) : Container{alloc} {}
  // Filled directly, without a key check: repeated keys stay in the vector, and look-ups find the
  // first.
  template <class It>
  JsonObjectMap(It first, It last, const Allocator& alloc = Allocator()) : Container{first, last, alloc} {}
  JsonObjectMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Container{init, alloc} {}

  // An existing key wins: the result is its iterator and false, and t is not moved from.
  std::pair<iterator, bool> emplace(const key_type& key, T&& t) { return EmplaceKey(key, std::move(t)); }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  std::pair<iterator, bool> emplace(K&& key, T&& t) {
    return EmplaceKey(std::forward<K>(key), std::move(t));
  }

  // Adds a default value when the key is missing; the const form below throws std::out_of_range
  // instead.
  T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T{}).first->second;
  }
  const T& operator[](const key_type& key) const { return at(key); }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  const T& operator[](K&& key) const {
    return at(std::forward<K>(key));
  }

  T& at(const key_type& key) { return AtIndex(Locate(key)); }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  T& at(K&& key) {
    return AtIndex(Locate(key));
  }
  const T& at(const key_type& key) const { return const_cast<JsonObjectMap*>(this)->at(key); }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  const T& at(K&& key) const {
    return const_cast<JsonObjectMap*>(this)->AtIndex(Locate(key));
  }

  size_type erase(const key_type& key) { return EraseKey(key); }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  size_type erase(K&& key) {
    return EraseKey(key);
  }
  iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
  iterator erase(iterator first, iterator last) {
    if (first == last) return first;
    const auto removed = std::distance(first, last);
    const auto offset = std::distance(Container::begin(), first);
    // Keys are const, so later entries are re-constructed in place rather than assigned.
    for (auto it = first; std::next(it, removed) != Container::end(); ++it) {
      // With five entries and positions 1 and 2 removed, 3 and 4 move to 1 and 2, and the resize
      // then cuts the two leftovers.
      it->~value_type();
      new (&*it) value_type{std::move(*std::next(it, removed))};
    }
    Container::resize(this->size() - static_cast<size_type>(removed));
    // Entries after the gap have shifted, so the index must go even if the size later grows back.
    DropIndex();
    return Container::begin() + offset;
  }
  void clear() noexcept {
    Container::clear();
    DropIndex();
  }

  size_type count(const key_type& key) const { return Locate(key) == kNone ? 0 : 1; }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  size_type count(K&& key) const {
    return Locate(key) == kNone ? 0 : 1;
  }

  iterator find(const key_type& key) { return IteratorAt(Locate(key)); }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  iterator find(K&& key) {
    return IteratorAt(Locate(key));
  }
  const_iterator find(const key_type& key) const { return const_cast<JsonObjectMap*>(this)->find(key); }
  template <class K, std::enable_if_t<kKeyLike<K>, int> = 0>
  const_iterator find(K&& key) const {
    return const_cast<JsonObjectMap*>(this)->IteratorAt(Locate(key));
  }

  // The key is const inside the pair and is copied; just the value is moved.
  std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
  std::pair<iterator, bool> insert(const value_type& value) {
    if (size_type i = Locate(value.first); i != kNone) return {IteratorAt(i), false};
    Container::push_back(value);
    return {std::prev(this->end()), true};
  }
  template <class InputIt,
            class = std::enable_if_t<std::is_convertible_v<typename std::iterator_traits<InputIt>::iterator_category,
                                                           std::input_iterator_tag>>>
  void insert(InputIt first, InputIt last) {
    for (auto it = first; it != last; ++it) insert(*it);
  }

 private:
  // Marks "not found": the largest size_type, which no position can reach.
  static constexpr size_type kNone = static_cast<size_type>(-1);
  // Below this many keys a straight search is quicker than hashing and costs no memory.
  static constexpr size_type kLinearUpTo = 8;

  template <class K>
  std::pair<iterator, bool> EmplaceKey(K&& key, T&& t) {
    // Must search before appending, as neither the vector nor the index rejects a repeated key.
    if (size_type i = Locate(key); i != kNone) return {IteratorAt(i), false};
    Container::emplace_back(std::forward<K>(key), std::move(t));
    return {std::prev(this->end()), true};
  }
  size_type EraseKey(std::string_view key) {
    size_type i = Locate(key);
    if (i == kNone) return 0;
    erase(Container::begin() + static_cast<std::ptrdiff_t>(i));
    return 1;
  }
  T& AtIndex(size_type i) {
    if (i == kNone) throw std::out_of_range("key not found");
    return Container::operator[](i).second;
  }
  iterator IteratorAt(size_type i) {
    return i == kNone ? Container::end() : Container::begin() + static_cast<std::ptrdiff_t>(i);
  }
  void DropIndex() const noexcept {
    slots_.clear();
    indexed_ = 0;
  }
  std::string_view KeyAt(size_type i) const { return Container::operator[](i).first; }

  size_type Locate(std::string_view key) const {
    const size_type n = this->size();
    if (n <= kLinearUpTo) {
      // An index left from when the map was larger is of no use here and could be stale once the
      // map grows again.
      if (indexed_) DropIndex();
      for (size_type i = 0; i < n; ++i)
        if (KeyAt(i) == key) return i;
      return kNone;
    }
    SyncIndex();
    // The table size is a power of two, so the mask replaces a modulo.
    const size_type mask = slots_.size() - 1;
    // Linear probing that stops at an empty slot; SyncIndex keeps at least half of the slots
    // empty, so the loop ends.
    for (size_type s = std::hash<std::string_view>{}(key) & mask; slots_[s]; s = (s + 1) & mask)
      if (KeyAt(slots_[s] - 1) == key) return slots_[s] - 1;
    return kNone;
  }
  // Brings the index up to date with entries appended since the last look-up.
  void SyncIndex() const {
    const size_type n = this->size();
    if (indexed_ > n) DropIndex();
    // Grows before the table is more than half full. Nine keys ask for 36 and get 64 slots, which
    // last up to 32 keys; 33 keys lead to 256 slots and a fresh fill.
    if (slots_.size() < 2 * n) {
      slots_.assign(std::bit_ceil(4 * n), 0);
      indexed_ = 0;
    }
    const size_type mask = slots_.size() - 1;
    // Resumes where the last call stopped, so an entry is hashed once per table rather than once
    // per look-up.
    for (; indexed_ < n; ++indexed_) {
      size_type s = std::hash<std::string_view>{}(KeyAt(indexed_)) & mask;
      while (slots_[s]) s = (s + 1) & mask;
      slots_[s] = static_cast<std::uint32_t>(indexed_ + 1);
    }
  }

  // Changed by const look-ups too, so threads searching one shared map need outside locking.
  mutable std::vector<std::uint32_t> slots_;  // 0 = empty, else position + 1
  mutable size_type indexed_ = 0;             // entries [0, indexed_) are in slots_
};

}  // namespace engine
