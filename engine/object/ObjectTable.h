/*
 * Maps handles to object pointers, giving null when the slot's generation has moved on.
 */
#pragma once
#include <vector>

#include "engine/object/ObjectId.h"

namespace engine {

class Object;

// Process-wide slot table behind every Ref<T>. One thread, so no locking.
class ObjectTable {
 public:
  static ObjectId Add(Object* object);
  static void Remove(ObjectId id);
  static Object* Get(ObjectId id) {
    auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  static std::size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    // Starts at 1 so that a default ObjectId, with index 0 and generation 0, doesn't match slot 0.
    std::uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
  }
  static std::vector<std::uint32_t>& FreeList();
};

}  // namespace engine
