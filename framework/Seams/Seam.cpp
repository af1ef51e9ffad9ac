#include "framework/Seams/Seam.h"

#include <map>

#include "engine/core/Debug.h"

namespace CorvalleFramework {

namespace {
struct Slot {
  std::type_index type = typeid(void);
  Seam::Finder find;
};
std::map<std::string, Slot, std::less<>>& Slots() {
  static std::map<std::string, Slot, std::less<>> slots;
  return slots;
}
}  // namespace

void Seam::Put(std::string_view name, std::type_index type, Finder find) {
  if (!find) {
    if (auto it = Slots().find(name); it != Slots().end()) Slots().erase(it);
    return;
  }
  Slots()[std::string(name)] = Slot{type, std::move(find)};
}

void* Seam::Get(std::string_view name, std::type_index type) {
  auto it = Slots().find(name);
  if (it == Slots().end() || it->second.type != type) return nullptr;
  return it->second.find();
}

void Seam::Missing(std::string_view name, std::string_view step) {
  engine::Debug::LogError("[Framework] No " + std::string(name) + ": " + std::string(step) + " skipped");
}

}  // namespace CorvalleFramework
