#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Index into the object table plus the generation of the slot when the handle was made:
// a handle to a destroyed object is detected, never followed.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(const engine::ObjectId& id) const noexcept {
    return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
  }
};
