#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// The names of an enumeration's values, in declaration order, for tools that show them.
struct EnumInfo {
  std::string fullName;
  std::vector<std::pair<std::string, long long>> values;

  const std::string* NameOf(long long value) const;
  std::optional<long long> ValueOf(std::string_view name) const;
  bool Has(long long value) const { return NameOf(value) != nullptr; }
};

// Enumerations register their names once, from a static initialiser (GM_ENUM); fields and
// parameters find them by C++ type when asked, so registration order does not matter.
class EnumRegistry {
 public:
  static const EnumInfo& Register(std::type_index type, EnumInfo info);
  static const EnumInfo* Find(std::type_index type);
  static const EnumInfo* Find(const std::type_info* type) { return type ? Find(std::type_index(*type)) : nullptr; }
};

}  // namespace engine

#define GM_ENUM_CONCAT_INNER(a, b) a##b
#define GM_ENUM_CONCAT(a, b) GM_ENUM_CONCAT_INNER(a, b)
// In a .cpp: GM_ENUM(Ns::Mode, "Ns.Mode", {{"Off", 0}, {"On", 1}});
#define GM_ENUM(Type, FullName, ...)                                                          \
  [[maybe_unused]] static const ::engine::EnumInfo& GM_ENUM_CONCAT(gmEnum_, __LINE__) =       \
      ::engine::EnumRegistry::Register(std::type_index(typeid(Type)), ::engine::EnumInfo{FullName, __VA_ARGS__})
