/*
 * Hands out slots to objects and recycles them through a last-in, first-out free list.
 */
#include "engine/object/ObjectTable.h"

namespace engine {

std::vector<std::uint32_t>& ObjectTable::FreeList() {
  static std::vector<std::uint32_t> free;
  return free;
}

ObjectId ObjectTable::Add(Object* object) {
  auto& slots = Slots();
  auto& free = FreeList();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = object;
  return ObjectId{index, slots[index].generation};
}

void ObjectTable::Remove(ObjectId id) {
  auto& slots = Slots();
  if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  Slot& s = slots[id.index];
  s.object = nullptr;
  // A new generation stops old handles to this slot from matching. On wrap-around 0 is skipped,
  // since it marks an unset handle.
  if (++s.generation == 0) s.generation = 1;
  FreeList().push_back(id.index);
}

std::size_t ObjectTable::LiveCount() { return Slots().size() - FreeList().size(); }

}  // namespace engine
