/*
 * Holds the one table of reflected types, keyed by full name, and answers look-ups, listings and
 * creation by name from it. Listings come out sorted by full name, not in registration order.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/object/Object.h"

namespace engine {

namespace {
// Built on first use, so static initialisers in other source files can register at any point. The
// unique_ptr entries keep each TypeInfo at a fixed address for the base, chain and owner pointers
// that refer to it.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
  static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
  return types;
}
}  // namespace

TypeInfo& TypeRegistry::NewType(std::string fullName) {
  auto info = std::make_unique<TypeInfo>();
  info->fullName = fullName;
  // "A.B.C" gets the short name "C"; a name without a dot is used whole.
  auto dot = fullName.rfind('.');
  info->shortName = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
  TypeInfo& ref = *info;
  Types()[fullName] = std::move(info);
  return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
  auto& types = Types();
  auto it = types.find(fullName);
  return it == types.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::SubclassesOf(const TypeInfo& base, bool concreteOnly) {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : Types()) {
    if (info.get() == &base || !info->IsA(base)) continue;
    if (concreteOnly && (info->isAbstract || !info->create)) continue;
    out.push_back(info.get());
  }
  return out;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : Types()) out.push_back(info.get());
  return out;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view fullName) {
  const TypeInfo* t = Find(fullName);
  if (!t || !t->create) return nullptr;
  return t->create();
}

}  // namespace engine
