/*
 * Keeps the process-wide table of finders by name; Put replaces an entry and hands back the old
 * one, which lets a scope restore it.
 */
#include "framework/Seams/Seam.h"

#include <map>

#include "engine/core/Debug.h"

namespace CorvalleFramework {

namespace {
// Built on first use, so static initialisers in other files can already provide entries.
std::map<std::string, Seam::Entry, std::less<>>& Slots() {
  static std::map<std::string, Seam::Entry, std::less<>> slots;
  return slots;
}
}  // namespace

Seam::Entry Seam::Put(std::string_view name, Entry entry) {
  Entry previous;
  if (auto it = Slots().find(name); it != Slots().end()) {
    previous = std::move(it->second);
    Slots().erase(it);
  }
  // An entry without a finder just clears the name.
  if (entry.find) Slots().emplace(std::string(name), std::move(entry));
  return previous;
}

void* Seam::Get(std::string_view name, std::type_index type) {
  auto it = Slots().find(name);
  // The caller casts the void pointer back, so the interface type must match exactly.
  if (it == Slots().end() || it->second.type != type) return nullptr;
  return it->second.find();
}

void Seam::Missing(std::string_view name, std::string_view step) {
  engine::Debug::LogError("[Framework] No " + std::string(name) + ": " + std::string(step) + " skipped");
}

}  // namespace CorvalleFramework
