/*
 * Keeps one table of enumerations keyed by C++ type, and translates between a value and its name
 * by straight search.
 */
#include "engine/reflect/EnumInfo.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so registrations from static initialisers find it ready in any order.
std::map<std::type_index, EnumInfo>& Enums() {
  static std::map<std::type_index, EnumInfo> enums;
  return enums;
}
}  // namespace

const std::string* EnumInfo::NameOf(long long value) const {
  for (auto& [name, v] : values)
    if (v == value) return &name;
  return nullptr;
}

std::optional<long long> EnumInfo::ValueOf(std::string_view name) const {
  for (auto& [n, v] : values)
    if (n == name) return v;
  return std::nullopt;
}

const EnumInfo& EnumRegistry::Register(std::type_index type, EnumInfo info) {
  // Registering a type again overwrites its entry in place; map nodes do not move, so returned
  // references stay valid.
  return Enums().insert_or_assign(type, std::move(info)).first->second;
}

const EnumInfo* EnumRegistry::Find(std::type_index type) {
  auto& enums = Enums();
  auto it = enums.find(type);
  return it == enums.end() ? nullptr : &it->second;
}

}  // namespace engine
