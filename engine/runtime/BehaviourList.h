/*
 * Holds behaviour pointers sorted by key, for callbacks that may add or remove entries while the
 * list is walked. During a walk the sorted array keeps its length and order, and the changes are
 * settled once the walk ends.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

// Behaviours in call order (execution order, then creation), safe to change while walked:
// additions made during a walk join after it, removals leave a hole that is skipped.
class BehaviourList {
 public:
  // Compares order first, then creation: {0, 5} comes before {0, 9}, and both before {1, 2}.
  struct Key {
    int order;
    std::uint64_t creation;
    auto operator<=>(const Key&) const = default;
  };

  void Add(Behaviour* b, Key key) {
    if (walking_) {
      adds_.push_back({key, b});
      return;
    }
    Insert({key, b});
  }

  // The key must equal the one given to Add, because the binary search finds the entry by it.
  void Remove(Behaviour* b, Key key) {
    auto it = std::lower_bound(items_.begin(), items_.end(), key, [](const Item& i, const Key& k) { return i.key < k; });
    if (it != items_.end() && it->key == key && it->b == b) {
      if (walking_) {
        // The key stays behind, so later searches in this walk still see a sorted array.
        it->b = nullptr;
        holes_ = true;
      } else {
        items_.erase(it);
      }
      return;
    }
    std::erase_if(adds_, [b](const Item& i) { return i.b == b; });
  }

  template <class F>
  void ForEach(F&& f) {
    walking_ = true;
    // Ending the walk in a destructor settles the changes even if a callback throws.
    struct Done {
      BehaviourList& l;
      ~Done() { l.EndWalk(); }
    } done{*this};
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (Behaviour* b = items_[i].b) f(b);
  }

  std::size_t size() const { return items_.size() + adds_.size(); }
  bool empty() const { return size() == 0; }
  // Leaves out additions still waiting for a walk to end.
  std::vector<Behaviour*> Snapshot() const {
    std::vector<Behaviour*> out;
    for (auto& i : items_)
      if (i.b) out.push_back(i.b);
    return out;
  }

 private:
  struct Item {
    Key key;
    Behaviour* b;
  };
  void Insert(Item item) {
    auto it = std::upper_bound(items_.begin(), items_.end(), item.key, [](const Key& k, const Item& i) { return k < i.key; });
    items_.insert(it, item);
  }
  void EndWalk() {
    walking_ = false;
    if (holes_) {
      std::erase_if(items_, [](const Item& i) { return i.b == nullptr; });
      holes_ = false;
    }
    if (!adds_.empty()) {
      auto adds = std::move(adds_);
      adds_.clear();
      for (auto& a : adds) Insert(a);
    }
  }
  std::vector<Item> items_;
  std::vector<Item> adds_;
  bool walking_ = false;
  bool holes_ = false;
};

}  // namespace engine
